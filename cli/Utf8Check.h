// Whether a byte stream is valid UTF-8, fed in chunks of any size. Accepts exactly what
// decodeUtf8 accepts: no overlong forms, no surrogates, nothing above U+10FFFF, no sequence
// cut off at the end.
#pragma once

#include <string_view>

namespace tamberlo::cli {

class Utf8Check {
public:
    // Returns false from the first invalid sequence on.
    bool feed(std::string_view bytes);
    // The end of the stream: false if it was invalid or ends inside a sequence.
    bool finish() const { return valid_ && needed_ == 0; }
    bool valid() const { return valid_; }

private:
    bool valid_ = true;
    int needed_ = 0;        // continuation bytes still to come
    unsigned char low_ = 0x80, high_ = 0xBF;  // allowed range of the next continuation byte
};

}  // namespace tamberlo::cli
