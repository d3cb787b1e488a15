/*
 * LineBlock reads decoded lines into one reused UTF-16 buffer, noting each line's end and break.
 * It then converts them into one byte string, with per-line byte ends and counts of characters
 * without a code. BlockConverter's worker converts one handed-over block at a time: setting block_
 * under the mutex starts it, clearing block_ ends it, and an exception travels back through
 * failure_ to wait().
 */
#include "LineBlocks.h"

#include <algorithm>
#include <utility>

namespace tamberlo::cli {

namespace {

constexpr std::string_view kBreaks[] = {"", "\n", "\r\n"};

}  // namespace

bool LineBlock::read(InputLines& input, std::size_t firstLine, std::size_t units) {
    firstLine_ = firstLine;
    textEnds_.clear();
    breaks_.clear();
    std::size_t used = 0;  // text_ only grows; the lines fill its start
    std::string_view bytes;
    std::string_view lineBreak;
    while (used < units && input.next(bytes, lineBreak)) {
        // Never more units than bytes.
        if (text_.size() < used + bytes.size()) text_.resize(std::max(used + bytes.size(), 2 * text_.size()));
        used += decodeLineInto(bytes, input.encoding(), text_.data() + used);
        textEnds_.push_back(used);
        breaks_.push_back(lineBreak.empty() ? 0 : lineBreak.size() == 1 ? 1 : 2);
    }
    return !textEnds_.empty();
}

void LineBlock::convert(const LineConverterInto& convert, OutputForm form, std::size_t locateAtMost) {
    bytes_.clear();
    byteEnds_.clear();
    unwritable_.clear();
    found_.clear();
    std::size_t count = 0;
    std::size_t start = 0;
    for (std::size_t k = 0; k < textEnds_.size(); ++k) {
        const std::u16string_view text(text_.data() + start, textEnds_[k] - start);
        start = textEnds_[k];
        // listed caps the count at the quota, so the line may locate only what is left: with a
        // quota of 10 and 7 found so far, it may locate 3 more.
        const std::size_t listed = std::min(count, locateAtMost);
        convert(text, converted_);
        const std::size_t n = writeConvertedLine(text, converted_, kBreaks[breaks_[k]], firstLine_ + k,
                                                 form, bytes_, found_, locateAtMost - listed);
        count += n;
        unwritable_.push_back(n);
        byteEnds_.push_back(bytes_.size());
    }
}

BlockConverter::BlockConverter(std::function<void(LineBlock&)> work)
    : work_(std::move(work)), thread_([this] { run(); }) {}

BlockConverter::~BlockConverter() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BlockConverter::start(LineBlock& block) {
    {
        const std::lock_guard lock(mutex_);
        block_ = &block;
    }
    changed_.notify_all();
}

void BlockConverter::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return block_ == nullptr; });
    // exchange clears the stored failure, so a later wait does not rethrow it again.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void BlockConverter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || block_ != nullptr; });
        // A block already handed over is converted before a quit is honored.
        if (block_ == nullptr) return;  // quit with nothing to do
        LineBlock& block = *block_;
        // Released while converting, so start, wait and the destructor can take the mutex
        // meanwhile.
        lock.unlock();
        std::exception_ptr failure;
        try {
            work_(block);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        failure_ = failure;
        block_ = nullptr;
        changed_.notify_all();
    }
}

}  // namespace tamberlo::cli
