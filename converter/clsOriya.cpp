#include "clsOriya.h"

#include <algorithm>
#include <new>
#include <optional>

#include "FlapLetters.h"
#include "GlyphTable.h"
#include "Windows1252.h"

namespace tamberlo {

namespace {

constexpr std::u16string_view kSignLetters = u"aAiIuUeEoORMHC|#w*";
constexpr std::u16string_view kConsonantLetters = u"kKgGcjJtdnTDNpPbBmshyrlLxYzS~";

// A letter belongs to a list like "a|A|i|" when the letter followed by "|" occurs in it.
bool inList(std::u16string_view list, char16_t c) {
    const char16_t probe[2] = {c, u'|'};
    return list.find(std::u16string_view(probe, 2)) != std::u16string_view::npos;
}

}  // namespace

clsOriya::clsOriya()
    : normaliser_(kNormalisationSteps), unicodeNormaliser_(unicodeNormalisationSteps()) {
    helpFn_ = [this](const std::u16string& s) { raiseShowHelp(s); };
}

void clsOriya::AddGlyph(std::u16string_view key, GlyphString glyph, std::u16string_view unicode) {
    GlyphKeys_.resize(GlyphCount_ + 2);
    GlyphValues_.resize(GlyphCount_ + 2);
    UnicodeValues_.resize(GlyphCount_ + 2);
    GlyphKeys_[GlyphCount_] = key;
    GlyphValues_[GlyphCount_] = std::move(glyph);
    UnicodeValues_[GlyphCount_] = unicode;
    ++GlyphCount_;
}

void clsOriya::BuildGlyphTable() {
    for (const GlyphRow& row : kGlyphRows) {
        AddGlyph(row.key, glyphsFromCodes(row.codes), row.unicode);
    }
    VowelList_ = u"a|A|i|I|u|U|e|E|o|O|R|";
    PhalaList_ = u"w|y|r|n|t|l|m|b|B|";
}

void clsOriya::init() {
    BuildGlyphTable();
    index_.build(GlyphKeys_);

    for (char16_t c : kSignLetters) classes_.ascii[c] |= ScanClasses::Sign;
    for (char16_t c : kConsonantLetters) classes_.ascii[c] |= ScanClasses::Consonant;
    for (char16_t c = 0; c < 128; ++c) {
        if (inList(VowelList_, c)) classes_.ascii[c] |= ScanClasses::Vowel;
        if (inList(PhalaList_, c)) classes_.ascii[c] |= ScanClasses::Phala;
    }
    for (char16_t c = 0; c < 128; ++c) {
        bool found = false;
        if (classes_.ascii[c] & ScanClasses::Vowel) {
            vowelSigns_[c] = getKeyChar(std::u16string(1, c) + u"matra", found);
            signHasPlaceholder_[c] = vowelSigns_[c].find(kPlaceholder) != GlyphString::npos;
        }
        found = false;
        if (classes_.ascii[c] & ScanClasses::Phala) {
            phalaGlyphs_[c] = getKeyChar(std::u16string(1, c) + u"phala", found);
        }
    }
    for (char16_t c = 0; c < 128; ++c) {
        if (!(classes_.ascii[c] & ScanClasses::Sign)) continue;
        const int row = index_.find(std::u16string_view(&c, 1));
        if (row >= 0) signGlyphs_[c] = GlyphValues_[row];
    }
    bool found = false;
    reph_ = getKeyChar(u"ref", found);
    found = false;
    hasanta_ = getKeyChar(u"hasanta", found);

    unicodeClasses_ = classes_;
    unicodeClasses_.extraConsonants = {kFlapDaMarker, kFlapDhaMarker};
    // In Unicode every character the user typed shows: one that is no letter of the scheme
    // closes the cluster before it instead of vanishing into it.
    unicodeClasses_.othersEndClusters = true;
    unicodeClasses_.escape = kLiteralMarker;
    unicodeForms_.build(index_, UnicodeValues_, classes_);
}

GlyphString clsOriya::getKeyChar(std::u16string_view sKey, bool& rbFound) const {
    try {
        const int row = index_.find(sKey);
        if (row >= 0) {
            rbFound = true;
            return GlyphValues_[row];
        }
        if (rbFound || sKey.size() < 2) return {};
        GlyphString out;
        appendDecomposition(sKey, out);
        return out;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void clsOriya::appendDecomposition(std::u16string_view key, GlyphString& out) const {
    const std::size_t start = out.size();
    for (char16_t c : key) {
        const int row = index_.find(std::u16string_view(&c, 1));
        if (out.size() > start) out.push_back(kHasanta);
        if (row >= 0) out += GlyphValues_[row];
    }
}

// getKeyChar for a key the scan built, with a cleared found flag.
void clsOriya::appendKeyGlyph(const PackedKey& key, std::u16string_view text,
                              GlyphString& out) const {
    const int row = key.valid() ? index_.find(key) : -1;
    if (row >= 0) {
        out += GlyphValues_[row];
    } else if (text.size() >= 2) {
        appendDecomposition(text, out);
    }
}

std::u16string clsOriya::normalise(std::u16string_view intext) const {
    std::u16string line(intext);
    normaliser_.apply(line);
    return line;
}

struct clsOriya::LegacySink {
    const clsOriya& conv;
    GlyphString& out;
    GlyphString clusterGlyph;

    void sign(char16_t c) {
        if (!out.empty() && out.back() == kHasanta) out.pop_back();
        if (c < 128) out += conv.signGlyphs_[c];  // sign letters are ASCII
    }
    void copy(char16_t c) { out.push_back(c); }
    void appendPhalas(const Cluster& cl) {
        for (char16_t p : cl.phalas) out += conv.phalaGlyphs_[p];
    }
    void syllable(const Cluster& cl, char16_t vowel) {
        const GlyphString& sign = conv.vowelSigns_[vowel];
        if (conv.signHasPlaceholder_[vowel]) {
            clusterGlyph.clear();
            conv.appendKeyGlyph(cl.key, cl.letters, clusterGlyph);
            for (char16_t g : sign) {
                if (g == kPlaceholder) out += clusterGlyph; else out.push_back(g);
            }
            appendPhalas(cl);
        } else {
            conv.appendKeyGlyph(cl.key, cl.letters, out);
            appendPhalas(cl);
            out += sign;
        }
        if (cl.reph) out += conv.reph_;
    }
    void finalCluster(const Cluster& cl) {
        conv.appendKeyGlyph(cl.key, cl.letters, out);
        out += conv.hasanta_;
    }
};

namespace {

// The normalised line of each conversion on this thread, kept between calls so that line
// after line needs no new memory. A conversion started from inside another one (a ShowHelp
// listener converting) finds it taken and uses a string of its own.
struct LineBuffer {
    std::u16string text;
    bool taken = false;
};
thread_local LineBuffer lineBuffer;

// Holds the thread's line buffer, or a string of its own when that is taken.
class ScratchLine {
public:
    ScratchLine() : held_(!lineBuffer.taken) {
        if (held_) {
            lineBuffer.taken = true;
            lineBuffer.text.clear();
        }
    }
    ScratchLine(const ScratchLine&) = delete;
    ScratchLine& operator=(const ScratchLine&) = delete;
    ~ScratchLine() {
        if (!held_) return;
        lineBuffer.taken = false;
        // A very long line's memory is not kept for the short lines that usually follow.
        if (lineBuffer.text.capacity() > kKeptUnits) std::u16string().swap(lineBuffer.text);
    }
    std::u16string& text() { return held_ ? lineBuffer.text : own_; }

private:
    static constexpr std::size_t kKeptUnits = 1 << 16;
    bool held_;
    std::u16string own_;
};

}  // namespace

template <class Sink>
void clsOriya::convertLine(Rendering rendering, std::u16string_view intext, Sink& sink,
                           const HelpFn* help) const {
    const bool unicode = rendering == Rendering::Unicode;
    const Normaliser& normaliser = unicode ? unicodeNormaliser_ : normaliser_;
    ScratchLine scratch;
    std::u16string& line = scratch.text();
    std::u16string_view input = intext;
    // Marking changes only a colon or a character outside ASCII, which the ASCII path refuses.
    if (unicode && intext.find(u':') != std::u16string_view::npos) {
        markUnicodeInput(intext, line);
        input = line;
    }
    std::optional<std::string_view> ascii = normaliser.applyToAscii(input);
    if (!ascii && unicode && input.data() == intext.data()) {
        markUnicodeInput(intext, line);
        input = line;
    }
    if (ascii) {
        // Plain widening, which the compiler vectorises; the few bytes that stand for
        // characters a step wrote are put right after.
        line.resize(ascii->size());
        unsigned char high = 0;
        for (std::size_t i = 0; i < ascii->size(); ++i) {
            const auto b = static_cast<unsigned char>((*ascii)[i]);
            line[i] = b;
            high |= b;
        }
        if (high & 0x80) {
            for (char16_t& c : line) {
                if (c >= 0x80) c = normaliser.wide(static_cast<unsigned char>(c));
            }
        }
    } else {
        if (input.data() != line.data()) line.assign(input);
        normaliser.apply(line);
    }
    scanLine(unicode ? unicodeClasses_ : classes_, index_, std::u16string_view(line), sink, help);
}

GlyphString clsOriya::romanToOdia(std::u16string_view intext) const {
    GlyphString out;
    romanToOdia(intext, out);
    return out;
}

std::u16string clsOriya::romanToUnicode(std::u16string_view intext) const {
    std::u16string out;
    romanToUnicode(intext, out);
    return out;
}

void clsOriya::romanToOdia(std::u16string_view intext, GlyphString& out) const {
    out.clear();
    try {
        out.reserve(intext.size() + intext.size() / 2);
        LegacySink sink{*this, out, {}};
        convertLine(Rendering::Legacy, intext, sink, listeners_.empty() ? nullptr : &helpFn_);
    } catch (const std::bad_alloc&) {
        out.clear();
    }
}

void clsOriya::romanToUnicode(std::u16string_view intext, std::u16string& out) const {
    out.clear();
    try {
        out.reserve(intext.size() + intext.size() / 2);
        UnicodeSink sink(unicodeForms_, out, odiaDigits_);
        convertLine(Rendering::Unicode, intext, sink, nullptr);
        sink.finish();
    } catch (const std::bad_alloc&) {
        out.clear();
    }
}

void clsOriya::scanEvents(Rendering rendering, std::u16string_view intext,
                          ScanListener& listener) const {
    convertLine(rendering, intext, listener, nullptr);
}

int clsOriya::subscribeShowHelp(ShowHelpListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void clsOriya::unsubscribeShowHelp(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void clsOriya::raiseShowHelp(const std::u16string& sChar) const {
    for (const auto& [id, listener] : listeners_) listener(sChar);
}

}  // namespace tamberlo
