/*
 * Joins the engine's table sections into one byte block and finds a section in it again.
 * joinSections writes begin and end offsets for each section into a header, and section reads them
 * back and checks them against the block's size.
 */
#include "EngineTables.h"

namespace tamberlo::tables {

namespace {
constexpr std::size_t kSections = std::size_t(TableSection::Count);
}

// The header takes the first 16 bytes per section. Each section starts on a 16-byte boundary; with
// five sections, a 5-byte first section spans 80 to 85 and the next starts at 96.
std::vector<unsigned char> joinSections(const std::array<std::vector<unsigned char>, kSections>& sections) {
    constexpr std::size_t kAlign = 16;
    std::uint64_t bounds[kSections][2];  // where each starts and ends
    std::vector<unsigned char> joined(sizeof bounds, 0);
    for (std::size_t k = 0; k < kSections; ++k) {
        joined.resize((joined.size() + kAlign - 1) / kAlign * kAlign, 0);
        bounds[k][0] = joined.size();
        joined.insert(joined.end(), sections[k].begin(), sections[k].end());
        bounds[k][1] = joined.size();
    }
    std::memcpy(joined.data(), bounds, sizeof bounds);
    return joined;
}

std::span<const unsigned char> section(std::span<const unsigned char> tables, TableSection which) {
    std::uint64_t bounds[kSections][2];
    if (tables.size() < sizeof bounds) throw std::runtime_error("the engine's tables have no header");
    std::memcpy(bounds, tables.data(), sizeof bounds);
    const auto [begin, end] = bounds[static_cast<std::size_t>(which)];
    // Guards against a damaged header, so a bad offset throws instead of reading past the block.
    if (begin > end || end > tables.size()) throw std::runtime_error("the engine's tables are damaged");
    return tables.subspan(begin, end - begin);
}

}  // namespace tamberlo::tables
