#include "clsOriya.h"

#include <algorithm>
#include <new>
#include <optional>
#include <type_traits>

#include "MarkerCharacters.h"
#include "GlyphTable.h"
#include "InputMarks.h"
#include "SchemeLetters.h"
#include "Windows1252.h"

namespace tamberlo {

namespace {

constexpr char16_t kJoiner = kJoinerLetter;

// A letter belongs to a list like "a|A|i|" when the letter followed by "|" occurs in it.
bool inList(std::u16string_view list, char16_t c) {
    const char16_t probe[2] = {c, u'|'};
    return list.find(std::u16string_view(probe, 2)) != std::u16string_view::npos;
}

}  // namespace

clsOriya::clsOriya() {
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
    // Each letter followed by "|", as the lists were kept.
    VowelList_.clear();
    PhalaList_.clear();
    for (char16_t c : kVowelLetters) VowelList_ += {c, u'|'};
    for (char16_t c : kPhalaLetters) PhalaList_ += {c, u'|'};
}

void clsOriya::init() {
    const std::span<const unsigned char> tables = generatedEngineTables();
    if (tables.empty()) {
        build();
    } else {
        load(tables);
    }
}

void clsOriya::load(std::span<const unsigned char> all) {
    tables::Reader read(tables::section(all, TableSection::Engine));
    read(*this);
    normaliser_.loaded(kNormalisationSteps, tables::section(all, TableSection::LegacyAutomata));
    unicodeNormaliser_.loaded(unicodeNormalisationSteps(), tables::section(all, TableSection::UnicodeAutomata));
    unicodeForms_.link(index_, UnicodeValues_);
}

std::vector<unsigned char> clsOriya::builtTables() {
    clsOriya conv;
    conv.build();
    PairEventTable legacy, unicode;
    conv.buildPairEvents(legacy, unicode);
    std::array<std::vector<unsigned char>, std::size_t(TableSection::Count)> sections;
    auto write = [&sections](TableSection which, const auto& value) {
        tables::Writer w;
        w(value);
        sections[std::size_t(which)] = std::move(w.bytes());
    };
    write(TableSection::Engine, conv);
    write(TableSection::LegacyEvents, legacy);
    write(TableSection::UnicodeEvents, unicode);
    sections[std::size_t(TableSection::LegacyAutomata)] = conv.normaliser_.automataTables();
    sections[std::size_t(TableSection::UnicodeAutomata)] = conv.unicodeNormaliser_.automataTables();
    return tables::joinSections(sections);
}

void clsOriya::build() {
    normaliser_.build(kNormalisationSteps, Normaliser::Options());
    unicodeNormaliser_.build(unicodeNormalisationSteps(), Normaliser::Options());
    BuildGlyphTable();
    index_.build(GlyphKeys_);

    for (char16_t c : kSignLetters) classes_.ascii[c] |= ScanClasses::Sign;
    for (char16_t c : kConsonantLetters) classes_.ascii[c] |= ScanClasses::Consonant;
    classes_.ascii[kJoiner] |= ScanClasses::Joiner;
    // A character the marking escapes (see InputMarks.h) is copied as it stands.
    classes_.escape = kLiteralMarker;
    for (char16_t c = 0; c < 128; ++c) {
        if (inList(VowelList_, c)) classes_.ascii[c] |= ScanClasses::Vowel;
        if (inList(PhalaList_, c)) classes_.ascii[c] |= ScanClasses::Phala;
    }
    runs_.clear();
    rowGlyphs_.clear();
    for (const GlyphString& glyphs : GlyphValues_) rowGlyphs_.push_back(runs_.add(glyphs));
    for (char16_t c = 0; c < 128; ++c) {
        bool found = false;
        if (classes_.ascii[c] & ScanClasses::Vowel) {
            const GlyphString sign = getKeyChar(std::u16string(1, c) + u"matra", found);
            vowelSigns_[c] = runs_.add(sign);
            signHasPlaceholder_[c] = sign.find(kPlaceholder) != GlyphString::npos;
        }
        found = false;
        if (classes_.ascii[c] & ScanClasses::Phala) {
            phalaGlyphs_[c] = runs_.add(getKeyChar(std::u16string(1, c) + u"phala", found));
        }
    }
    for (char16_t c = 0; c < 128; ++c) {
        if (!(classes_.ascii[c] & ScanClasses::Sign)) continue;
        const int row = index_.find(std::u16string_view(&c, 1));
        if (row >= 0) signGlyphs_[c] = rowGlyphs_[static_cast<std::size_t>(row)];
    }
    bool found = false;
    reph_ = runs_.add(getKeyChar(u"ref", found));
    found = false;
    hasanta_ = runs_.add(getKeyChar(u"hasanta", found));

    buildSyllables();

    unicodeClasses_ = classes_;
    unicodeClasses_.extraConsonants = {kFlapDaMarker, kFlapDhaMarker};
    // In Unicode every character the user typed shows: one that is no letter of the scheme
    // closes the cluster before it instead of vanishing into it.
    unicodeClasses_.othersEndClusters = true;
    unicodeForms_.build(index_, UnicodeValues_, classes_);
}

void clsOriya::prepareTables() {
    clsOriya conv;
    conv.init();
    conv.normaliser_.compiled();
    conv.unicodeNormaliser_.compiled();
    conv.pairEvents(Rendering::Legacy);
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

void clsOriya::appendClusterDecomposition(std::u16string_view key, GlyphString& out) const {
    const std::size_t start = out.size();
    bool afterVirama = false;  // the explicit virama "#" just wrote the hasanta
    for (char16_t c : key) {
        if (c == kJoiner) continue;  // keeps letters apart, as the hasanta between them does
        if (c == u'#') {
            // The explicit virama is the hasanta between its letters, written once.
            if (out.size() == start || out.back() != kHasanta) out.push_back(kHasanta);
            afterVirama = true;
            continue;
        }
        const int row = index_.find(std::u16string_view(&c, 1));
        if (out.size() > start && !afterVirama) out.push_back(kHasanta);
        afterVirama = false;
        if (row >= 0) out += GlyphValues_[row];
    }
}

std::u16string clsOriya::normalise(std::u16string_view intext) const {
    std::u16string line;
    markInput(intext, line);
    normaliser_.apply(line);
    return line;
}

std::span<const NormalisationStep> clsOriya::normalisationSteps(Rendering rendering) const {
    if (rendering == Rendering::Unicode) return unicodeNormalisationSteps();
    return kNormalisationSteps;
}

// The legacy rendering, written through a UnitWriter.
struct clsOriya::LegacySink {
    LegacySink(const clsOriya& conv, GlyphString& out, std::size_t expected)
        : conv(conv), out(out, expected) {}

    const clsOriya& conv;
    UnitWriter out;
    GlyphString scratch;

    [[gnu::always_inline]] void put(UnitRun glyphs) { out.put(conv.runs_, glyphs); }
    void finish() { out.finish(); }

    [[gnu::always_inline]] void sign(char16_t c) {
        if (out.size() > 0 && out.data()[out.size() - 1] == kHasanta) out.pop();
        if (c < 128) put(conv.signGlyphs_[c]);  // sign letters are ASCII
    }
    [[gnu::always_inline]] void copy(char16_t c) {
        if (literalNext) {  // an escaped character is written as it stands
            literalNext = false;
            out.put(c);
        } else if (c == kLiteralMarker) {
            literalNext = true;
        } else {
            out.put(c == kTypedWordEnd ? kWordEndMarker : c);
        }
    }
    bool literalNext = false;
    UnitWriter& writer() { return out; }
    bool needsContext() const { return literalNext; }
    static constexpr bool viramaTaken() { return true; }
    void appendPhalas(const ScannedCluster& cl) {
        for (char16_t p : cl.phalas.view()) put(conv.phalaGlyphs_[p]);
    }
    // The glyphs of the cluster's letters: its row's, or its letters' decomposition.
    void appendCluster(const ScannedCluster& cl) {
        if (cl.row >= 0) {
            put(conv.rowGlyphs_[static_cast<std::size_t>(cl.row)]);
        } else if (cl.letters.size() >= 2) {
            scratch.clear();
            conv.appendClusterDecomposition(cl.letters.view(), scratch);
            out.put(scratch);
        }
    }
    [[gnu::always_inline]] void letterSyllable(char16_t consonant, char16_t vowel) {
        const UnitRun glyphs = conv.syllables_.findLetter(consonant, vowel);
        if (SyllableTable::holds(glyphs)) {
            put(glyphs);
            return;
        }
        writeLetterSyllable(consonant, vowel);
    }
    [[gnu::noinline]] void writeLetterSyllable(char16_t consonant, char16_t vowel) {
        ScannedCluster cl;
        cl.letters.assign(consonant);
        cl.key.push(consonant);
        cl.row = conv.index_.find(cl.key);
        writeSyllable(cl, vowel);
    }
    [[gnu::always_inline]] void syllable(const ScannedCluster& cl, char16_t vowel) {
        if (!cl.reph && cl.phalas.empty()) {
            const UnitRun glyphs = conv.syllables_.find(cl.row, vowel);
            if (SyllableTable::holds(glyphs)) {
                put(glyphs);
                return;
            }
        }
        writeSyllable(cl, vowel);
    }
    // A syllable the general way, as the table holds it too.
    [[gnu::noinline]] void writeSyllable(const ScannedCluster& cl, char16_t vowel) {
        const UnitRun sign = conv.vowelSigns_[vowel];
        if (conv.signHasPlaceholder_[vowel]) {
            for (char16_t g : conv.runs_.view(sign)) {
                if (g == kPlaceholder) appendCluster(cl); else out.put(g);
            }
            appendPhalas(cl);
        } else {
            appendCluster(cl);
            appendPhalas(cl);
            put(sign);
        }
        if (cl.reph) put(conv.reph_);
    }
    void finalCluster(const ScannedCluster& cl) {
        appendCluster(cl);
        // A cluster closed by the explicit virama has its hasanta already.
        if (cl.letters[cl.letters.size() - 1] != u'#') put(conv.hasanta_);
    }
};

void clsOriya::buildSyllables() {
    syllables_.build(classes_, index_, GlyphValues_.size(), classes_.extraConsonants, runs_,
                     [this](std::u16string_view letters, int row, char16_t vowel, GlyphString& out) {
                         ScannedCluster cl;
                         for (char16_t c : letters) {
                             cl.letters.push_back(c);
                             cl.key.push(c);
                         }
                         cl.row = row;
                         LegacySink sink(*this, out, 0);
                         sink.writeSyllable(cl, vowel);
                         sink.finish();
                     });
}

const PairEventTable& clsOriya::pairEvents(Rendering rendering) const {
    // Every engine has the same tables (from the same glyph table): they are loaded, or built
    // from what the renderings of the first engine that converts a line write, once.
    struct Tables {
        PairEventTable legacy, unicode;
    };
    static const Tables tables = [this] {
        Tables t;
        const std::span<const unsigned char> all = generatedEngineTables();
        if (all.empty()) {
            buildPairEvents(t.legacy, t.unicode);
        } else {
            tables::Reader(tables::section(all, TableSection::LegacyEvents))(t.legacy);
            tables::Reader(tables::section(all, TableSection::UnicodeEvents))(t.unicode);
        }
        return t;
    }();
    return rendering == Rendering::Unicode ? tables.unicode : tables.legacy;
}

void clsOriya::buildPairEvents(PairEventTable& legacy, PairEventTable& unicode) const {
    legacy.build(
        classes_,
        [this](std::u16string_view letters, std::u16string& out) {
            LegacySink sink(*this, out, 0);
            scanLine(classes_, index_, letters, sink, nullptr);
            sink.finish();
        },
        [](char16_t) { return false; }, kHasanta, normaliser_.wideChars());
    unicode.build(
        unicodeClasses_,
        [this](std::u16string_view letters, std::u16string& out) {
            UnicodeSink sink(unicodeForms_, out);
            scanLine(unicodeClasses_, index_, letters, sink, nullptr);
            sink.finish();
        },
        &UnicodeSink::dependsOnContext, kOdiaVirama, unicodeNormaliser_.wideChars());
}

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

// A line the normaliser left as bytes, read as the characters they stand for.
struct WidenedBytes {
    std::string_view bytes;
    const Normaliser& normaliser;
    std::size_t size() const { return bytes.size(); }
    char16_t operator[](std::size_t i) const {
        return normaliser.wide(static_cast<unsigned char>(bytes[i]));
    }
};

// Scans the normaliser's bytes (a zero after them) into a renderer.
template <class Sink>
void scanBytes(const PairEventTable& events, const ScanClasses& classes, const KeyIndex& keys,
               std::string_view bytes, const Normaliser& normaliser, Sink& sink) {
    // Only a renderer that writes through a UnitWriter can take the table's events; a sink of
    // events only (ListenerSink) never comes this way (see convertLine).
    static_assert(requires { sink.writer(); }, "the pair table writes through the sink's UnitWriter");
    const auto* units = reinterpret_cast<const unsigned char*>(bytes.data());
    events.scan(classes, keys, WidenedBytes{bytes, normaliser}, units, sink);
}

// A listener behind the renderers' interface: the scan's clusters handed on as Cluster.
class ListenerSink {
public:
    explicit ListenerSink(ScanListener& listener) : listener_(listener) {}
    void sign(char16_t c) { listener_.sign(c); }
    void copy(char16_t c) { listener_.copy(c); }
    void letterSyllable(char16_t consonant, char16_t vowel) {
        cluster_.letters.assign(1, consonant);
        cluster_.key = PackedKey();
        cluster_.key.push(consonant);
        cluster_.phalas.clear();
        cluster_.reph = false;
        listener_.syllable(cluster_, vowel);
    }
    void syllable(const ScannedCluster& cl, char16_t vowel) { listener_.syllable(cl.toCluster(), vowel); }
    void finalCluster(const ScannedCluster& cl) { listener_.finalCluster(cl.toCluster()); }

private:
    ScanListener& listener_;
    Cluster cluster_;
};

}  // namespace

template <class Sink>
void clsOriya::convertLine(Rendering rendering, std::u16string_view intext, bool marked, Sink& sink,
                           const HelpFn* help) const {
    const bool unicode = rendering == Rendering::Unicode;
    const Normaliser& normaliser = unicode ? unicodeNormaliser_ : normaliser_;
    const ScanClasses& classes = unicode ? unicodeClasses_ : classes_;

    // A line with nothing to mark (see InputMarks.h) goes to the normalisation as it stands.
    // The renderers scan the normaliser's bytes where they lie. A listener (a ShowHelp one, or
    // one watching the events) might convert in turn and so overwrite them: for those the
    // bytes are copied out first.
    constexpr bool renderer = !std::is_same_v<Sink, ListenerSink>;
    const bool direct = renderer && !help;
    // Gives whether the bytes were scanned, which only a renderer can take.
    auto scanDirectly = [&](std::string_view bytes) {
        if constexpr (renderer) {
            if (direct) scanBytes(pairEvents(rendering), classes, index_, bytes, normaliser, sink);
        }
        return direct;
    };
    std::optional<std::string_view> ascii;
    if (!marked) {
        ascii = normaliser.applyToAscii(intext);
        if (ascii && scanDirectly(*ascii)) return;
    }
    ScratchLine scratch;
    std::u16string& line = scratch.text();
    std::u16string_view input = intext;
    if (marked) {
        markInput(intext, line);
        input = line;
        ascii = normaliser.applyToAscii(input);
        if (ascii && scanDirectly(*ascii)) return;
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
    scanLine(classes, index_, std::u16string_view(line), sink, help);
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
    // Nothing to convert (an empty document, a blank line), and no tables to build for it.
    if (intext.empty()) return;
    try {
        const LineMarks marks = lineMarks(intext);
        if (marks.brace) {
            // Each piece of Odia on its own, so that nothing written as typed counts as Odia
            // before or after it; Latin as its Windows-1252 codes.
            GlyphString piece;
            forEachRun(
                intext, [&](std::u16string_view odia) {
                    romanToOdia(odia, piece);
                    out += piece;
                },
                [&](std::u16string_view latin) {
                    for (char16_t c : latin) {
                        const int code = charToCp1252(c);
                        out.push_back(code >= 0 ? static_cast<char16_t>(code) : c);
                    }
                });
            return;
        }
        LegacySink sink(*this, out, intext.size() + intext.size() / 2);
        convertLine(Rendering::Legacy, intext, marks.marking, sink, listeners_.empty() ? nullptr : &helpFn_);
        sink.finish();
    } catch (const std::bad_alloc&) {
        out.clear();
    }
}

void clsOriya::romanToUnicode(std::u16string_view intext, std::u16string& out) const {
    out.clear();
    if (intext.empty()) return;
    try {
        const LineMarks marks = lineMarks(intext);
        if (marks.brace) {
            std::u16string piece;
            forEachRun(
                intext, [&](std::u16string_view odia) {
                    romanToUnicode(odia, piece);
                    out += piece;
                },
                [&](std::u16string_view latin) { out += latin; });
            return;
        }
        UnicodeSink sink(unicodeForms_, out, odiaDigits_, intext.size() + intext.size() / 2);
        convertLine(Rendering::Unicode, intext, marks.marking, sink, nullptr);
        sink.finish();
    } catch (const std::bad_alloc&) {
        out.clear();
    }
}

void clsOriya::scanEvents(Rendering rendering, std::u16string_view intext,
                          ScanListener& listener) const {
    const LineMarks marks = lineMarks(intext);
    if (marks.brace) {
        forEachRun(
            intext, [&](std::u16string_view odia) { scanEvents(rendering, odia, listener); },
            [&](std::u16string_view latin) {
                for (char16_t c : latin) listener.copy(c);
            });
        return;
    }
    ListenerSink sink(listener);
    convertLine(rendering, intext, marks.marking, sink, nullptr);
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
