/*
 * Fills the index in row order: keys of up to two characters take their direct slot, and longer
 * ones take a linear-probed slot found by their packed code.
 */
#include "KeyIndex.h"

namespace tamberlo {

bool KeyIndex::build(const std::vector<std::u16string>& keys) {
    std::vector<int>& shortSlots = short_.building();
    shortSlots.assign(kShortSlots, -1);
    short_.seal();
    long_.assign(kLongSlots, Entry{});
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const PackedKey key(keys[row]);
        if (!key.valid()) {
            shortSlots.assign(kShortSlots, -1);
            long_.assign(kLongSlots, Entry{});
            return false;
        }
        if (key.length() <= 2) {
            int& slot = shortSlots[shortSlot(key)];
            if (slot < 0) slot = static_cast<int>(row);
            continue;
        }
        std::size_t h = hash(key.code());
        while (long_[h].row >= 0 && long_[h].code != key.code()) h = (h + 1) & (kLongSlots - 1);
        // Only an empty slot is written, so a repeated key keeps its first row.
        if (long_[h].row < 0) long_[h] = Entry{key.code(), static_cast<int>(row)};
    }
    return true;
}

}  // namespace tamberlo
