#include "CaretCluster.h"

#include "ScanTrace.h"

namespace tamberlo {

std::optional<CaretCluster> clusterAtCaret(const clsOriya& converter, clsOriya::Rendering rendering,
                                           std::u16string_view before) {
    const std::u16string_view tail = before.substr(before.size() > kCaretContext ? before.size() - kCaretContext : 0);
    const auto events = scanOf(converter, rendering, tail);
    if (events.empty()) return std::nullopt;
    const ScanEvent& last = events.back();
    if (last.kind != ScanEvent::FinalCluster && last.kind != ScanEvent::Syllable) return std::nullopt;
    // The shortest end of the text that the engine reads as the same cluster is what was typed
    // for it (kh for K, ksh for x, with any reph and phalas).
    CaretCluster found;
    for (std::size_t k = 1; k <= tail.size(); ++k) {
        const std::u16string_view part = tail.substr(tail.size() - k);
        const auto own = scanOf(converter, rendering, part);
        if (!own.empty() && own.back() == last) {
            found.typed = part;
            break;
        }
    }
    found.building = last.kind == ScanEvent::FinalCluster;
    const std::u16string shown = found.building ? found.typed + u"a" : found.typed;
    found.odia = converter.romanToUnicode(shown);
    found.legacy = converter.romanToOdia(shown);
    return found;
}

}  // namespace tamberlo
