// The scan events of a line, recorded, so that the help can tell what the engine made of a
// few keys: which cluster, with which phalas and reph, ending in which vowel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LineScan.h"
#include "clsOriya.h"

namespace tamberlo {

struct ScanEvent {
    enum Kind { Sign, Copy, Syllable, FinalCluster };
    Kind kind = Copy;
    char16_t ch = 0;  // the sign letter, the copied character or the syllable's vowel
    std::u16string letters;  // a cluster's letters, in the normalised Roman letters
    std::u16string phalas;
    bool reph = false;
    bool operator==(const ScanEvent&) const = default;
};

class ScanTrace : public ScanListener {
public:
    std::vector<ScanEvent> events;

    void sign(char16_t c) override { events.push_back({ScanEvent::Sign, c, {}, {}, false}); }
    void copy(char16_t c) override { events.push_back({ScanEvent::Copy, c, {}, {}, false}); }
    void syllable(const Cluster& cl, char16_t vowel) override {
        events.push_back({ScanEvent::Syllable, vowel, cl.letters, cl.phalas, cl.reph});
    }
    void finalCluster(const Cluster& cl) override {
        events.push_back({ScanEvent::FinalCluster, 0, cl.letters, cl.phalas, cl.reph});
    }
};

inline std::vector<ScanEvent> scanOf(const clsOriya& converter, clsOriya::Rendering rendering,
                                     std::u16string_view text) {
    ScanTrace trace;
    converter.scanEvents(rendering, text, trace);
    return std::move(trace.events);
}

}  // namespace tamberlo
