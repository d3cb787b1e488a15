#include "InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>

#include "AsciiRuns.h"
#include "Utf8Check.h"
#include "Windows1252.h"

namespace tamberlo::cli {

namespace {

constexpr std::size_t kChunk = 1 << 18;

std::string reason(int error) { return std::generic_category().message(error); }

// Reads what is there, retrying after a signal. -1 with errno on an error.
ssize_t readSome(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

const std::array<char16_t, 256>& windows1252Table() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = cp1252ToChar(static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}

}  // namespace

InputLines::~InputLines() {
    if (ownsFd_ && fd_ >= 0) ::close(fd_);
    if (spool_) std::fclose(spool_);
}

std::string InputLines::failure(int error) { return "cannot read " + name_ + ": " + reason(error); }

std::string InputLines::open(const std::string& name) {
    name_ = name;
    if (name == "-") {
        fd_ = STDIN_FILENO;
    } else {
        fd_ = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return "cannot open " + name + ": " + reason(errno);
        ownsFd_ = true;
    }
    struct stat st;
    if (::fstat(fd_, &st) == 0) {
        // Opening a folder for reading succeeds; only the first read would fail.
        if (ownsFd_ && S_ISDIR(st.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            ownsFd_ = false;
            return "cannot open " + name + ": " + reason(EISDIR);
        }
        regular_ = S_ISREG(st.st_mode);
    }
    return {};
}

bool InputLines::fill() {
    if (start_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
        end_ -= start_;
        asciiTo_ -= start_;
        start_ = 0;
    }
    if (buffer_.size() - end_ < kChunk / 2) {
        // Grows by half, so that a long line costs at most half again its size. The room left
        // after moving a line's start down is read into as it is.
        std::vector<char, UninitializedBytes> larger(end_ + std::max(kChunk, end_ / 2));
        if (end_ > 0) std::memcpy(larger.data(), buffer_.data(), end_);
        buffer_.swap(larger);
    }
    if (!regular_ && beforeWaiting_) beforeWaiting_();
    const ssize_t n = readSome(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (n < 0) {
        error_ = failure(errno);
        return false;
    }
    if (n == 0) atEnd_ = true;
    const std::size_t before = end_;
    end_ += static_cast<std::size_t>(n);
    if (asciiTo_ == before) asciiTo_ = before + asciiPrefix(buffer_.data() + before, end_ - before);
    return true;
}

bool InputLines::next(std::string_view& text, std::string_view& lineBreak) {
    if (fd_ < 0 || !error_.empty()) return false;
    std::size_t lf;
    for (;;) {
        const char* from = buffer_.data() + start_ + searched_;
        const std::size_t left = end_ - start_ - searched_;
        if (const void* hit = left ? std::memchr(from, '\n', left) : nullptr) {
            lf = static_cast<std::size_t>(static_cast<const char*>(hit) - buffer_.data());
            break;
        }
        searched_ = end_ - start_;
        if (atEnd_) {
            if (start_ == end_) return false;
            lf = end_;
            break;
        }
        if (!fill()) return false;
    }
    std::size_t lineStart = start_;
    const bool hasLf = lf < end_;
    std::size_t textEnd = lf;
    if (hasLf && textEnd > lineStart && buffer_[textEnd - 1] == '\r') --textEnd;
    start_ = hasLf ? lf + 1 : end_;
    searched_ = 0;
    // The line's bytes up to its LF are ASCII when the first other byte comes after them.
    const bool ascii = lf <= asciiTo_;
    if (asciiTo_ < start_) asciiTo_ = start_ + asciiPrefix(buffer_.data() + start_, end_ - start_);

    if (!decided_ && !ascii) {
        if (!decideEncoding(lineStart)) return false;
    }
    if (firstLine_) {
        firstLine_ = false;
        if (encoding_ == TextEncoding::Utf8 && textEnd - lineStart >= 3 &&
            std::memcmp(buffer_.data() + lineStart, "\xEF\xBB\xBF", 3) == 0) {
            lineStart += 3;
            if (lineStart == textEnd && !hasLf) return false;  // nothing but the mark
        }
    }
    text = std::string_view(buffer_.data() + lineStart, textEnd - lineStart);
    lineBreak = std::string_view(buffer_.data() + textEnd, lf - textEnd + (hasLf ? 1 : 0));
    return true;
}

// Everything before `from` was ASCII, which reads the same either way, so the check starts
// there. The buffer and the place where reading goes on are left as they were.
bool InputLines::decideEncoding(std::size_t from) {
    decided_ = true;
    Utf8Check check;
    check.feed(std::string_view(buffer_.data() + from, end_ - from));
    if (!atEnd_) {
        const auto chunk = std::make_unique<char[]>(kChunk);
        if (regular_) {
            const off_t resume = ::lseek(fd_, 0, SEEK_CUR);
            if (resume < 0) {
                error_ = failure(errno);
                return false;
            }
            while (check.valid()) {
                const ssize_t n = readSome(fd_, chunk.get(), kChunk);
                if (n < 0) {
                    error_ = failure(errno);
                    return false;
                }
                if (n == 0) break;
                check.feed(std::string_view(chunk.get(), static_cast<std::size_t>(n)));
            }
            if (::lseek(fd_, resume, SEEK_SET) < 0) {
                error_ = failure(errno);
                return false;
            }
        } else {
            // A pipe cannot be read twice: its rest goes into a temporary file.
            spool_ = std::tmpfile();
            if (!spool_) {
                error_ = failure(errno);
                return false;
            }
            bool written = std::fwrite(buffer_.data() + from, 1, end_ - from, spool_) == end_ - from;
            for (;;) {
                const ssize_t n = readSome(fd_, chunk.get(), kChunk);
                if (n < 0) {
                    error_ = failure(errno);
                    return false;
                }
                if (n == 0) break;
                const auto size = static_cast<std::size_t>(n);
                check.feed(std::string_view(chunk.get(), size));
                written = written && std::fwrite(chunk.get(), 1, size, spool_) == size;
            }
            if (!written || std::fflush(spool_) != 0) {
                error_ = failure(errno ? errno : EIO);
                return false;
            }
            if (ownsFd_) ::close(fd_);
            ownsFd_ = false;
            fd_ = fileno(spool_);
            regular_ = true;
            if (::lseek(fd_, static_cast<off_t>(end_ - from), SEEK_SET) < 0) {
                error_ = failure(errno);
                return false;
            }
        }
    }
    encoding_ = check.finish() ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    return true;
}

void decodeLine(std::string_view bytes, TextEncoding encoding, std::u16string& out) {
    out.resize(bytes.size());  // never more units than bytes
    out.resize(decodeLineInto(bytes, encoding, out.data()));
}

std::size_t decodeLineInto(std::string_view bytes, TextEncoding encoding, char16_t* out) {
    // An ASCII line, as nearly every line is, reads the same in both encodings: plain
    // widening; so does the ASCII start of any line.
    const std::size_t ascii = widenAsciiPrefix(bytes.data(), bytes.size(), out);
    if (ascii == bytes.size()) return ascii;
    char16_t* o = out + ascii;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + ascii;
    const auto* const end = reinterpret_cast<const unsigned char*>(bytes.data()) + bytes.size();
    if (encoding == TextEncoding::Windows1252) {
        const auto& table = windows1252Table();
        while (p < end) *o++ = table[*p++];
    } else {
        // The input was checked to be valid UTF-8 as a whole; a malformed sequence here
        // (only possible when called on other bytes) gives U+FFFD.
        while (p < end) {
            const unsigned char b = *p;
            if (b < 0x80) {
                *o++ = b;
                ++p;
                continue;
            }
            const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
            Utf8Check check;
            if (end - p <= extra || !check.feed(std::string_view(reinterpret_cast<const char*>(p),
                                                                 static_cast<std::size_t>(extra + 1))) ||
                !check.finish()) {
                *o++ = u'\uFFFD';
                ++p;
                continue;
            }
            char32_t cp = b & (0x7F >> (extra + 1));
            for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (p[k] & 0x3F);
            p += extra + 1;
            if (cp < 0x10000) {
                *o++ = static_cast<char16_t>(cp);
            } else {
                cp -= 0x10000;
                *o++ = static_cast<char16_t>(0xD800 + (cp >> 10));
                *o++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
            }
        }
    }
    return static_cast<std::size_t>(o - out);
}

std::u16string decodeInput(std::string_view bytes) {
    DecodedText decoded = decodeText(bytes);
    if (decoded.encoding == TextEncoding::Utf8 && decoded.text.starts_with(u'\uFEFF')) {
        decoded.text.erase(0, 1);
    }
    return std::move(decoded.text);
}

}  // namespace tamberlo::cli
