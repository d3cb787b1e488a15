// Lines converted a block at a time, so that a second thread can convert one block while the
// first reads and converts the next, and the output still goes out in input order with every
// message in its place.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "InputFile.h"
#include "TextConversion.h"

namespace tamberlo::cli {

// One line converted into a buffer the caller reuses from line to line.
using LineConverterInto = std::function<void(std::u16string_view, std::u16string&)>;

class LineBlock {
public:
    // Reads lines decoded until the block holds at least `units` of text or the input ends
    // (or fails). The first is line `firstLine` of the input. False if it read no line.
    bool read(InputLines& input, std::size_t firstLine, std::size_t units);

    // Converts the lines read. Of the characters without a code, the first `locateAtMost`
    // are found in the input (those of the block, as if it were the whole input).
    void convert(const LineConverterInto& convert, OutputForm form, std::size_t locateAtMost);

    std::size_t lines() const { return textEnds_.size(); }
    std::size_t firstLine() const { return firstLine_; }
    // The output bytes of all lines, breaks included, and where line k's end.
    std::string_view bytes() const { return bytes_; }
    std::size_t bytesEnd(std::size_t k) const { return byteEnds_[k]; }
    // How many characters of line k had no code.
    std::size_t unwritable(std::size_t k) const { return unwritable_[k]; }
    // The characters found, in input order.
    const std::vector<UnwritableCharacter>& found() const { return found_; }

private:
    std::size_t firstLine_ = 0;
    std::u16string text_;                  // the lines one after another, without breaks, at its start
    std::vector<std::size_t> textEnds_;    // where each line's text ends
    std::vector<unsigned char> breaks_;    // each line's break: 0 none, 1 LF, 2 CR LF
    std::string bytes_;
    std::vector<std::size_t> byteEnds_;    // where each line's bytes end
    std::vector<std::size_t> unwritable_;  // per line
    std::vector<UnwritableCharacter> found_;
    std::u16string line_;                  // one line decoded
    std::u16string converted_;             // one line converted
};

// A thread that converts one block at a time for the thread that hands it over.
class BlockConverter {
public:
    explicit BlockConverter(std::function<void(LineBlock&)> work);
    BlockConverter(const BlockConverter&) = delete;
    BlockConverter& operator=(const BlockConverter&) = delete;
    ~BlockConverter();

    // Starts converting `block`, which the caller leaves alone until wait() returns.
    void start(LineBlock& block);
    // Waits until the block started last is converted; throws what its conversion threw.
    void wait();

private:
    void run();

    std::function<void(LineBlock&)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    LineBlock* block_ = nullptr;  // the block to convert, until it is done
    bool quit_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace tamberlo::cli
