// clsOriya: converts one line of Roman phonetic Odia into the glyph codes of the legacy
// OR-TTSarala font, through its glyph table, or into Unicode Odia from the same scan.
// After init its conversions are const and may run on several threads at once (tables built
// lazily are built once, under a lock); the digit setting and the ShowHelp listeners are
// changed between conversions, not during them. One per document window.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "EngineTables.h"
#include "GlyphString.h"
#include "KeyIndex.h"
#include "LineScan.h"
#include "Normalisation.h"
#include "PairEventTable.h"
#include "SyllableTable.h"
#include "UnicodeRendering.h"
#include "UnitWriter.h"

namespace tamberlo {

class clsOriya {
public:
    clsOriya();
    clsOriya(const clsOriya&) = delete;
    clsOriya& operator=(const clsOriya&) = delete;

    // Fills the glyph table, the letter lists and the tables made from them: loaded from the
    // tables generated at build time (see EngineTables.h), or built here where there are none
    // (in the generator). Call once, before any conversion.
    void init();

    // Every table an engine uses, built here the long way and written as bytes: what the
    // build-time generator writes, and what the generated tables must equal.
    static std::vector<unsigned char> builtTables();

    // Loads the tables every engine shares (the compiled normalisation, the tables of character
    // pairs), which are otherwise loaded by the first line converted: a program calls it on a
    // thread of its own at start, so that they are ready by the time the first line comes.
    static void prepareTables();

    // The glyph string of a key. Sets rbFound when a row's key equals sKey and never clears it.
    // A key without a row decomposes into its characters' glyphs joined by the hasanta.
    GlyphString getKeyChar(std::u16string_view sKey, bool& rbFound) const;

    // One line (no CR LF pair inside) converted to glyph codes. Never fails.
    GlyphString romanToOdia(std::u16string_view intext) const;

    // The same line in Unicode Odia (NFC): the same scan, rendered from the table's Unicode
    // column, except that ".D"/"D." and ".Dh"/"Dh." are the letters ଡ଼ and ଢ଼. Raises no
    // ShowHelp events (romanToOdia does). Never fails.
    std::u16string romanToUnicode(std::u16string_view intext) const;

    // The same conversions into a string the caller keeps (its contents are replaced), so
    // that converting line after line reuses one buffer.
    void romanToOdia(std::u16string_view intext, GlyphString& out) const;
    void romanToUnicode(std::u16string_view intext, std::u16string& out) const;

    // Whether romanToUnicode writes the digits 0-9 as the Odia digits ୦-୯ (off by default).
    // romanToOdia always keeps the digits.
    void setOdiaDigits(bool on) { odiaDigits_ = on; }
    bool odiaDigits() const { return odiaDigits_; }

    // The scan events of a line as a rendering receives them, so that the renderings can be
    // checked against each other.
    enum class Rendering { Legacy, Unicode };
    void scanEvents(Rendering rendering, std::u16string_view intext, ScanListener& listener) const;

    // The ShowHelp event: raised with the cluster being built, in Roman letters.
    using ShowHelpListener = std::function<void(const std::u16string& sChar)>;
    int subscribeShowHelp(ShowHelpListener listener);
    void unsubscribeShowHelp(int id);

    const std::vector<std::u16string>& GlyphKeys() const { return GlyphKeys_; }
    const std::vector<GlyphString>& GlyphValues() const { return GlyphValues_; }
    const std::vector<std::u16string>& UnicodeValues() const { return UnicodeValues_; }
    int GlyphCount() const { return GlyphCount_; }
    const std::u16string& VowelList() const { return VowelList_; }
    const std::u16string& PhalaList() const { return PhalaList_; }

    // What the reverse conversions read the tables with: the scan's character classes and the
    // Unicode rendering's forms.
    const ScanClasses& scanClasses() const { return classes_; }
    const UnicodeForms& unicodeForms() const { return unicodeForms_; }

    // The normalised form of a line, as the scan sees it.
    std::u16string normalise(std::u16string_view intext) const;
    // The normalisation steps a rendering applies, in order (read by the keyboard map).
    std::span<const NormalisationStep> normalisationSteps(Rendering rendering) const;

private:
    struct LegacySink;
    // Normalises and scans one line into a renderer, as the rendering reads it; `marked`: the
    // line goes through markInput first (lineMarks tells).
    template <class Sink>
    void convertLine(Rendering rendering, std::u16string_view intext, bool marked, Sink& sink,
                     const HelpFn* help) const;

    void AddGlyph(std::u16string_view key, GlyphString glyph, std::u16string_view unicode);
    void BuildGlyphTable();
    void build();
    void load(std::span<const unsigned char> tables);
    void buildSyllables();
    // What each rendering writes for the events a few characters decide (loaded or built when
    // first needed).
    const PairEventTable& pairEvents(Rendering rendering) const;
    void buildPairEvents(PairEventTable& legacy, PairEventTable& unicode) const;
    void appendDecomposition(std::u16string_view key, GlyphString& out) const;
    // The same for a cluster the scan gathered: "_" writes nothing, and the explicit virama
    // "#" is the one hasanta between the letters around it.
    void appendClusterDecomposition(std::u16string_view key, GlyphString& out) const;
    void raiseShowHelp(const std::u16string& sChar) const;

    std::vector<std::u16string> GlyphKeys_;
    std::vector<GlyphString> GlyphValues_;
    std::vector<std::u16string> UnicodeValues_;
    int GlyphCount_ = 0;
    std::u16string VowelList_;
    std::u16string PhalaList_;

    KeyIndex index_;
    Normaliser normaliser_;
    ScanClasses classes_;
    // Fixed lookups the scan makes again and again, resolved once in init, their glyphs kept
    // as runs that the legacy rendering copies as whole blocks.
    UnitRuns runs_;
    std::vector<UnitRun> rowGlyphs_;  // each row's glyphs, by row
    UnitRun vowelSigns_[128] = {};
    bool signHasPlaceholder_[128] = {};
    UnitRun signGlyphs_[128] = {};  // a sign letter on its own
    UnitRun phalaGlyphs_[128] = {};
    UnitRun reph_;
    UnitRun hasanta_;
    // The syllables of a cluster with a row, no phala and no reph, and a vowel letter.
    SyllableTable syllables_;

    // The Unicode rendering reads the flapped letters as consonants (see MarkerCharacters.h).
    Normaliser unicodeNormaliser_;
    ScanClasses unicodeClasses_;
    UnicodeForms unicodeForms_;
    bool odiaDigits_ = false;

    std::vector<std::pair<int, ShowHelpListener>> listeners_;
    int nextListenerId_ = 1;
    HelpFn helpFn_;

    // The tables init() makes; the Unicode forms are linked to the glyph table after loading.
    template <class Self, class Archive>
        requires tables::TableOf<Self, clsOriya>
    friend void tableFields(Self& e, Archive& a) {
        a(e.GlyphKeys_, e.GlyphValues_, e.UnicodeValues_, e.GlyphCount_, e.VowelList_, e.PhalaList_, e.index_,
          e.normaliser_, e.classes_, e.runs_, e.rowGlyphs_, e.vowelSigns_, e.signHasPlaceholder_, e.signGlyphs_,
          e.phalaGlyphs_, e.reph_, e.hasanta_, e.syllables_, e.unicodeNormaliser_, e.unicodeClasses_,
          e.unicodeForms_);
    }
};

}  // namespace tamberlo
