/*
 * Grows the writer's string when a write needs more room than it has.
 */
#include "UnitWriter.h"

namespace tamberlo {

void UnitWriter::grow(std::size_t more) {
    // Grows to at least double, so repeated writes grow it rarely; the buffer may move, so data_
    // and capacity_ are read again after.
    extend(out_, std::max(capacity_ * 2, size_ + more));
    data_ = out_.data();
    capacity_ = out_.size();
}

}  // namespace tamberlo
