#include "LegacyToUnicode.h"

#include <algorithm>
#include <initializer_list>
#include <array>
#include <vector>

#include "MarkerCharacters.h"
#include "LegacyReadings.h"
#include "Windows1252.h"
#include "clsOriya.h"

namespace tamberlo {

namespace {

// What a run of codes says, read from one row of the glyph table.
struct Glyph {
    enum Kind { Consonant, Letter, Sign, Phala, Reph, Hasanta, VowelSign };
    GlyphString codes;
    Kind kind;
    std::u16string key;      // the row's key (Consonant), letter (Letter, Sign, Phala), vowel
    GlyphString before;      // VowelSign: the codes before the consonant (prebase)
    std::u16string unicode;  // the row's Unicode form, for codes met out of place
};

class GlyphReader {
public:
    explicit GlyphReader(const clsOriya& engine);

    // The longest glyph of one of the kinds at text[i], or nullptr.
    const Glyph* at(std::u16string_view text, std::size_t i, std::initializer_list<Glyph::Kind> kinds) const;
    // The vowel sign with these prebase codes whose codes after the consonant are longest at i.
    const Glyph* vowelSign(std::u16string_view text, std::size_t i, const GlyphString& before) const;
    const std::vector<const Glyph*>& prebases() const { return prebases_; }
    char16_t inherentVowel() const { return inherent_; }
    // The consonant whose codes also stand for ଡ଼, and the code that stands for ଣ or, before a
    // vowel letter, for ଢ଼ (both as the normalisation writes the flapped letters).
    const Glyph* flapDaGlyph() const { return flapDa_; }
    char16_t flapDhaCode() const { return flapDha_; }

private:
    std::vector<Glyph> glyphs_;
    // By the code of their first character (each code is a Windows-1252 character), longest first.
    std::array<std::vector<const Glyph*>, 256> byFirst_;
    std::vector<const Glyph*> prebases_;
    std::vector<const Glyph*> signs_;
    char16_t inherent_ = u'a';
    const Glyph* flapDa_ = nullptr;
    char16_t flapDha_ = 0;
};

GlyphReader::GlyphReader(const clsOriya& engine) {
    const ScanClasses& classes = engine.scanClasses();
    const auto& keys = engine.GlyphKeys();
    const auto& values = engine.GlyphValues();
    const auto& forms = engine.UnicodeValues();
    auto classOf = [&](char16_t c) { return classes.of(c); };
    auto all = [&](std::u16string_view key, std::uint8_t cls) {
        return !key.empty() && std::all_of(key.begin(), key.end(), [&](char16_t c) { return classOf(c) & cls; });
    };
    auto endsWith = [](std::u16string_view s, std::u16string_view tail) {
        return s.size() > tail.size() && s.substr(s.size() - tail.size()) == tail;
    };
    glyphs_.reserve(keys.size());
    for (int r = 0; r < engine.GlyphCount(); ++r) {
        const std::u16string& key = keys[r];
        const GlyphString& codes = values[r];
        Glyph g{codes, Glyph::Consonant, key, {}, forms[r]};
        if (key.size() == 1 && (classOf(key[0]) & ScanClasses::Sign)) {
            g.kind = (classOf(key[0]) & ScanClasses::Vowel) ? Glyph::Letter : Glyph::Sign;
        } else if (all(key, ScanClasses::Consonant)) {
            g.kind = Glyph::Consonant;
        } else if (endsWith(key, u"matra") && key.size() == 6 && (classOf(key[0]) & ScanClasses::Vowel)) {
            g.kind = Glyph::VowelSign;
            g.key = key.substr(0, 1);
            const std::size_t at = codes.find(kPlaceholder);
            if (at != GlyphString::npos) {
                g.before = codes.substr(0, at);
                g.codes = codes.substr(at + 1);
            }
            if (g.codes.empty() && g.before.empty()) {
                inherent_ = key[0];  // the vowel that writes no sign
                continue;
            }
        } else if (endsWith(key, u"phala") && key.size() == 6 && (classOf(key[0]) & ScanClasses::Phala)) {
            g.kind = Glyph::Phala;
            g.key = key.substr(0, 1);
        } else if (key == u"ref") {
            g.kind = Glyph::Reph;
        } else if (key == u"hasanta") {
            g.kind = Glyph::Hasanta;
        } else {
            continue;  // digits and the like are copied
        }
        if (g.codes.empty() && g.kind != Glyph::VowelSign) continue;
        glyphs_.push_back(std::move(g));
    }
    for (const Glyph& g : glyphs_) {
        if (!g.codes.empty() && charToCp1252(g.codes[0]) >= 0) byFirst_[charToCp1252(g.codes[0])].push_back(&g);
        if (g.kind == Glyph::VowelSign && !g.before.empty()) {
            if (std::none_of(prebases_.begin(), prebases_.end(),
                             [&](const Glyph* p) { return p->before == g.before; })) {
                prebases_.push_back(&g);
            }
        }
        if (g.kind == Glyph::VowelSign) signs_.push_back(&g);
    }
    for (const NormalisationStep& step : kNormalisationSteps) {
        if (step.find == u".D") {
            for (const Glyph& g : glyphs_) {
                if (g.kind == Glyph::Consonant && g.key == step.replace && !flapDa_) flapDa_ = &g;
            }
        } else if (step.find == u".Dh" && step.replace.size() == 1) {
            flapDha_ = step.replace[0];  // copied as it stands: its own code
        }
    }
    // Longest codes first; among equal codes the table's first row keeps its place.
    for (auto& list : byFirst_) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Glyph* a, const Glyph* b) { return a->codes.size() > b->codes.size(); });
    }
}

const Glyph* GlyphReader::at(std::u16string_view text, std::size_t i,
                             std::initializer_list<Glyph::Kind> kinds) const {
    if (i >= text.size()) return nullptr;
    const int code = charToCp1252(text[i]);
    if (code < 0) return nullptr;
    for (const Glyph* g : byFirst_[code]) {
        if (g->kind == Glyph::VowelSign && !g->before.empty()) continue;
        if (std::find(kinds.begin(), kinds.end(), g->kind) == kinds.end()) continue;
        if (text.substr(i, g->codes.size()) == g->codes) return g;
    }
    return nullptr;
}

const Glyph* GlyphReader::vowelSign(std::u16string_view text, std::size_t i,
                                    const GlyphString& before) const {
    const Glyph* best = nullptr;
    for (const Glyph* g : signs_) {
        if (g->before != before) continue;
        if (!g->codes.empty() && text.substr(i, g->codes.size()) != g->codes) continue;
        if (!best || g->codes.size() > best->codes.size()) best = g;
    }
    return best;
}

// Reads the codes into the scan's events and hands them to the Unicode rendering.
class LegacyReader {
public:
    LegacyReader(const GlyphReader& glyphs, UnicodeSink& sink, std::span<const std::size_t> alternates,
                 std::vector<AmbiguousCode>* met)
        : g_(glyphs), sink_(sink), alternates_(alternates), met_(met) {}

    void read(std::u16string_view text);

private:
    std::size_t syllable(std::u16string_view text, std::size_t i, const GlyphString& before);
    void copy(char16_t c);
    void copyForm(std::u16string_view form) {
        for (char16_t c : form) copy(c);
    }
    // Notes an ambiguous code at `at`; whether its second reading was asked for.
    bool secondReading(std::size_t at, AmbiguousCode::Kind kind);
    std::size_t flapDha(std::u16string_view text, std::size_t i);

    const GlyphReader& g_;
    UnicodeSink& sink_;
    std::span<const std::size_t> alternates_;
    std::vector<AmbiguousCode>* met_;
    Cluster cl_;
};

bool LegacyReader::secondReading(std::size_t at, AmbiguousCode::Kind kind) {
    if (met_) met_->push_back({at, kind});
    return std::binary_search(alternates_.begin(), alternates_.end(), at);
}

// The code of ଣ before a vowel letter, read as ଢ଼ with that vowel's sign. Returns the end.
std::size_t LegacyReader::flapDha(std::u16string_view text, std::size_t i) {
    const Glyph* vowel = g_.at(text, i + 1, {Glyph::Letter});
    cl_.letters.assign(1, kFlapDhaMarker);
    cl_.phalas.clear();
    cl_.reph = false;
    cl_.key = PackedKey(cl_.letters);
    sink_.syllable(cl_, vowel->key[0]);
    return i + 1 + vowel->codes.size();
}

void LegacyReader::copy(char16_t c) {
    // Input in the rendering's marker range is passed on escaped, as romanToUnicode does.
    if (c >= kFirstMarker && c <= kLastMarker) sink_.copy(kLiteralMarker);
    sink_.copy(c);
}

// A consonant cluster at text[i] with all that belongs to it; `before` is the prebase part of
// its vowel sign, already read. Returns the end.
std::size_t LegacyReader::syllable(std::u16string_view text, std::size_t i, const GlyphString& before) {
    cl_.letters.clear();
    cl_.phalas.clear();
    cl_.reph = false;
    const Glyph* c = g_.at(text, i, {Glyph::Consonant});
    cl_.letters = c->key;
    if (c == g_.flapDaGlyph() && secondReading(i, AmbiguousCode::KssaOrFlapDa)) {
        cl_.letters.assign(1, kFlapDaMarker);
    }
    i += c->codes.size();
    // Consonants joined by the hasanta: the scan's decomposition of a cluster without a row.
    while (const Glyph* h = g_.at(text, i, {Glyph::Hasanta})) {
        const Glyph* next = g_.at(text, i + h->codes.size(), {Glyph::Consonant});
        if (!next) break;
        cl_.letters += next->key;
        i += h->codes.size() + next->codes.size();
    }
    cl_.key = PackedKey(cl_.letters);
    auto phalas = [&] {
        while (const Glyph* p = g_.at(text, i, {Glyph::Phala})) {
            cl_.phalas += p->key;
            i += p->codes.size();
        }
    };
    phalas();
    char16_t vowel = g_.inherentVowel();
    bool final = false;
    const Glyph* sign = g_.vowelSign(text, i, before);
    if (sign && (!before.empty() || !sign->codes.empty())) {
        vowel = sign->key[0];
        i += sign->codes.size();
    } else if (const Glyph* h = g_.at(text, i, {Glyph::Hasanta})) {
        final = true;
        i += h->codes.size();
    }
    if (!final) phalas();
    if (!final) {
        if (const Glyph* r = g_.at(text, i, {Glyph::Reph})) {
            cl_.reph = true;
            i += r->codes.size();
        }
        sink_.syllable(cl_, vowel);
    } else {
        sink_.finalCluster(cl_);
    }
    return i;
}

void LegacyReader::read(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        bool prebase = false;
        for (const Glyph* p : g_.prebases()) {
            if (text.substr(i, p->before.size()) != p->before) continue;
            prebase = true;
            const std::size_t after = i + p->before.size();
            if (g_.at(text, after, {Glyph::Consonant})) {
                i = syllable(text, after, p->before);
            } else {  // a prebase sign with no consonant: its own sign, as it stands
                copyForm(p->unicode);
                i = after;
            }
            break;
        }
        if (prebase) continue;
        if (text[i] == g_.flapDhaCode() && g_.at(text, i + 1, {Glyph::Letter}) &&
            g_.at(text, i, {Glyph::Consonant}) && g_.at(text, i, {Glyph::Consonant})->codes.size() == 1 &&
            secondReading(i, AmbiguousCode::NnaOrFlapDha)) {
            i = flapDha(text, i);
            continue;
        }
        if (g_.at(text, i, {Glyph::Consonant})) {
            i = syllable(text, i, {});
            continue;
        }
        if (const Glyph* g = g_.at(text, i, {Glyph::Letter, Glyph::Sign})) {
            sink_.sign(g->key[0]);
            i += g->codes.size();
            continue;
        }
        if (const Glyph* h = g_.at(text, i, {Glyph::Hasanta})) {
            sink_.sign(u'#');
            i += h->codes.size();
            continue;
        }
        // Out of place (a sign, phala or reph with no consonant before it): its Unicode form.
        if (const Glyph* g = g_.at(text, i, {Glyph::VowelSign, Glyph::Phala, Glyph::Reph})) {
            copyForm(g->unicode);
            i += g->codes.size();
            continue;
        }
        copy(text[i]);
        ++i;
    }
}

}  // namespace

std::u16string readLegacyCodes(const clsOriya& engine, std::u16string_view legacyCodes,
                               std::span<const std::size_t> alternates, std::vector<AmbiguousCode>* met) {
    // The reading depends only on the engine's fixed tables: built once.
    static const GlyphReader glyphs(engine);
    std::u16string out;
    out.reserve(legacyCodes.size() + legacyCodes.size() / 2);
    UnicodeSink sink(engine.unicodeForms(), out, engine.odiaDigits());
    LegacyReader reader(glyphs, sink, alternates, met);
    reader.read(legacyCodes);
    sink.finish();
    return out;
}

std::u16string legacyToUnicode(const clsOriya& engine, std::u16string_view legacyCodes) {
    return readLegacyCodes(engine, legacyCodes, {}, nullptr);
}

std::u16string legacyToUnicode(std::u16string_view legacyCodes) {
    static const clsOriya& engine = []() -> const clsOriya& {
        static clsOriya e;
        e.init();
        return e;
    }();
    return legacyToUnicode(engine, legacyCodes);
}

}  // namespace tamberlo
