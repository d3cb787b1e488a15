// Reading one input (a named file or standard input) line by line, and decoding its lines by
// the program's one text policy: a file that is valid UTF-8 as a whole is UTF-8 (a byte order
// mark at its start is skipped), any other file is Windows-1252.
//
// Memory stays a small multiple of the longest line. The encoding needs the whole file, but
// only once a line holds a byte above 7F (until then both readings agree): a regular file is
// then checked from that line to its end and read on from where it was; any other input (a
// pipe, a terminal) has its rest copied into a temporary file while it is checked, and the
// lines are read from there.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "TextDecoding.h"

namespace tamberlo::cli {

class InputLines {
public:
    InputLines() = default;
    InputLines(const InputLines&) = delete;
    InputLines& operator=(const InputLines&) = delete;
    ~InputLines();

    // A named file, or standard input for "-". Returns "" or "cannot open NAME: reason".
    std::string open(const std::string& name);

    // The next line: its bytes without the break, and the break ("\r\n", "\n", or "" for a
    // last line without one; a CR not followed by LF stays in the text). The bytes stay valid
    // until the next call. Returns false at the end of the input or on an error.
    bool next(std::string_view& text, std::string_view& lineBreak);

    // "cannot read NAME: reason" after next() failed on an error, else "".
    const std::string& error() const { return error_; }

    // The encoding of the lines returned so far (each one is ASCII until it is decided).
    TextEncoding encoding() const { return encoding_; }

    // Whether the input is a regular file, which is read without waiting.
    bool isRegularFile() const { return regular_; }

    // Called before the program waits for more of an input that is not a regular file, so
    // that what was converted so far can be shown first (a user typing at a terminal).
    void setBeforeWaiting(std::function<void()> hook) { beforeWaiting_ = std::move(hook); }

private:
    // Bytes left as they are when the buffer grows: only what is read into it is ever read, so
    // a short input touches only the memory it needs.
    struct UninitializedBytes : std::allocator<char> {
        template <class U>
        struct rebind {
            using other = UninitializedBytes;
        };
        void construct(char* p) noexcept { ::new (static_cast<void*>(p)) char; }
        void construct(char* p, char c) noexcept { *p = c; }
    };

    bool fill();
    bool decideEncoding(std::size_t from);
    std::string failure(int error);

    std::string name_;
    int fd_ = -1;
    bool ownsFd_ = false;
    bool regular_ = false;
    std::vector<char, UninitializedBytes> buffer_;
    std::size_t start_ = 0;  // the next line's first byte
    std::size_t searched_ = 0;  // bytes from start_ on that hold no LF
    std::size_t end_ = 0;    // end of the bytes read
    std::size_t asciiTo_ = 0;  // bytes from start_ up to here are ASCII; then end_ or another
    bool atEnd_ = false;
    bool firstLine_ = true;
    bool decided_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::FILE* spool_ = nullptr;
    std::string error_;
    std::function<void()> beforeWaiting_;
};

// One line's bytes decoded into `out` (replacing its contents).
void decodeLine(std::string_view bytes, TextEncoding encoding, std::u16string& out);
// The same into room for bytes.size() units; returns how many were written.
std::size_t decodeLineInto(std::string_view bytes, TextEncoding encoding, char16_t* out);

// A whole input decoded at once, by the same policy.
std::u16string decodeInput(std::string_view bytes);

}  // namespace tamberlo::cli
