/*
 * These tests check the word list behind suggestions, from raw Odia to loaded data. Words are
 * normalised to the engine's form, spelled in Roman by the engine and kept only when that spelling
 * converts back exactly. They are then compiled into bytes holding a header, word records and key
 * records, and read back either from bytes or from a file. Loading refuses short, resized,
 * changed, foreign or out-of-range data and gives a reason in the error string. The lexicon built
 * with the program must load and hold common words.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Lexicon.h"
#include "LexiconBuilder.h"
#include "LexiconFile.h"
#include "TextDecoding.h"
#include "UnicodeToRoman.h"
#include "clsOriya.h"

using namespace tamberlo::suggest;

namespace {

// Words are compared and traced as UTF-8 so that gtest can print them.
std::string utf8(std::u16string_view s) { return tamberlo::encodeUtf8(s); }

// An empty result means the word is rejected: for a digit, an apostrophe or Latin letters, or for
// beginning with a vowel sign. Accepted words are brought to one form: the nukta split off, the
// joiners dropped and the two-part vowel joined.
TEST(LexiconBuild, WordsAreNormalisedToTheFormTheEngineWrites) {
    const struct {
        std::u16string raw;
        std::u16string normalised;  // empty: not a word the lexicon takes
    } cases[] = {
        {u"ଓଡ଼ିଆ", u"ଓଡ଼ିଆ"},                      // already so
        {u"\u0B13\u0B5C\u0B3F\u0B06", u"ଓଡ଼ିଆ"},   // precomposed ଡ଼ split into letter + nukta
        {u"କ\u200Cର୍\u200D", u"କର୍"},             // ZWNJ and ZWJ taken out
        {u"\u0B2C\u0B3F\u0B26\u0B4D\u0B5F", u"\u0B2C\u0B3F\u0B26\u0B4D\u0B2F"},  // ya-phala as virama + ଯ
        {u"ସ୍\u0B35ାମୀ", u"ସ୍\u0B71ାମୀ"},         // ଵ as ୱ
        {u"ବ\u0B47\u0B3E", u"ବୋ"},                 // NFC: the two-part vowel sign joined
        {u"ଓଡ଼ିଆ1", u""},                          // a digit
        {u"ଓଡ଼ି'ଆ", u""},                          // an apostrophe
        {u"୧୨", u""},                             // Odia digits
        {u"ିକ", u""},                             // begins with a vowel sign
        {u"", u""},
        {u"odia", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.raw));
        EXPECT_EQ(utf8(normaliseOdiaWord(c.raw)), utf8(c.normalised));
    }
}

TEST(LexiconBuild, KeepsOnlyWordsTheSchemeSpellsExactly) {
    tamberlo::clsOriya engine;
    engine.init();
    // Each word, conjuncts and the candrabindu included, must spell with the rank given, and its
    // Roman must convert back to the normalised word.
    for (std::u16string_view w : {u"ଓଡ଼ିଆ", u"ଭାଷା", u"କ୍ଷେତ୍ର", u"ଜ୍ଞାନ", u"ବିଦ୍ୟାଳୟ", u"ମୁଁ"}) {
        SCOPED_TRACE(utf8(w));
        const auto word = spellWord(engine, w, 7);
        ASSERT_TRUE(word);
        EXPECT_EQ(word->odia, normaliseOdiaWord(w));
        EXPECT_EQ(word->rank, 7u);
        // The Roman spelling converts back to the word itself.
        const std::u16string roman(word->roman.begin(), word->roman.end());
        EXPECT_EQ(tamberlo::comparableOdia(engine.romanToUnicode(roman)), word->odia);
    }
    // Odia the scheme has no spelling for: a sign on its own after a consonant that takes none,
    // and an Odia fraction sign.
    EXPECT_FALSE(spellWord(engine, u"କ\u0B72"));
    // Latin letters give no Odia to spell, so spellWord refuses them as well.
    EXPECT_FALSE(spellWord(engine, u"abc"));
}

// The sample has four entries for three words. ଭାଷା appears with ranks 3 and 0 and keeps 3, and
// ଭାଷା and ଭାସା share a key.
std::string compiledSample() {
    return compileLexicon({
        {u"ଭାଷା", "bhaaShaa", 3},
        {u"ଭାସା", "bhaasaa", 0},
        {u"ଓଡ଼ିଆ", "o.Diaa", 1},
        {u"ଭାଷା", "bhaaShaa", 0},  // listed twice: merged, the better rank kept
    });
}

TEST(LexiconFileFormat, CompiledWordsAreFoundByOdiaAndByKey) {
    std::string error;
    const auto lexicon = Lexicon::fromBytes(compiledSample(), error);
    ASSERT_TRUE(lexicon) << error;
    EXPECT_EQ(lexicon->size(), 3u);
    const auto bhasha = lexicon->find(u"ଭାଷା");
    ASSERT_GE(bhasha, 0);
    EXPECT_EQ(lexicon->rank(static_cast<std::uint32_t>(bhasha)), 3u);
    EXPECT_EQ(lexicon->roman(static_cast<std::uint32_t>(bhasha)), "bhaaShaa");
    EXPECT_FALSE(lexicon->contains(u"ଭାଷ"));
    // Both words of the key, the ranked one first.
    const auto records = lexicon->withKey(KeyStrength::Close, romanKey(u"bhasha", KeyStrength::Close));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(lexicon->odia(records[0].word()), u"ଭାଷା");
    EXPECT_EQ(lexicon->odia(records[1].word()), u"ଭାସା");
    EXPECT_TRUE(lexicon->withKey(KeyStrength::Close, "zzz").empty());
}

TEST(LexiconFileFormat, DamagedBytesAreRefusedWithAReason) {
    const std::string good = compiledSample();
    std::string flipped = good;
    // XOR with 0x20 changes one bit in the middle byte and leaves the size right, so only the
    // checksum can catch it.
    flipped[flipped.size() / 2] ^= 0x20;
    std::string wrongMagic = good;
    wrongMagic[0] = 'X';
    std::string grown = good + "x";
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty", "", "too short"},
        {"header only", good.substr(0, 20), "too short"},
        {"cut short", good.substr(0, good.size() - 3), "size"},
        {"grown", grown, "size"},
        {"a byte changed", flipped, "checksum"},
        {"another format", wrongMagic, "not a word list"},
    };
    // Each kind of damage is expected to be named: a 20-byte header is too short, a cut or grown
    // file fails the size check, a changed byte fails the checksum and a changed first byte fails
    // the format check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(Lexicon::fromBytes(c.bytes, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Bytes that pass the checksum but point outside the data (a file written wrong) are refused too.
TEST(LexiconFileFormat, OffsetsAreCheckedNotOnlyTheChecksum) {
    // withChecksum rewrites the header checksum as FNV-1a over everything after the header, so an
    // edited record passes the checksum and only the offset checks can refuse it.
    const auto withChecksum = [](std::string bytes) {
        LexiconHeader h;
        std::memcpy(&h, bytes.data(), sizeof h);
        h.checksum = fnv1a(reinterpret_cast<const unsigned char*>(bytes.data()) + sizeof h, bytes.size() - sizeof h);
        std::memcpy(bytes.data(), &h, sizeof h);
        return bytes;
    };
    std::string error;
    ASSERT_TRUE(Lexicon::fromBytes(withChecksum(compiledSample()), error)) << error;

    std::string farWord = compiledSample();
    WordRecord w;
    std::memcpy(&w, farWord.data() + sizeof(LexiconHeader), sizeof w);
    // The first word record's Odia offset is pushed to 1 << 30, far past the data.
    w.odiaOffset = 1u << 30;
    std::memcpy(farWord.data() + sizeof(LexiconHeader), &w, sizeof w);
    EXPECT_FALSE(Lexicon::fromBytes(withChecksum(farWord), error));
    EXPECT_NE(error.find("outside"), std::string::npos) << error;

    std::string farKey = compiledSample();
    // Key records follow the header and the three word records.
    const std::size_t firstKey = sizeof(LexiconHeader) + 3 * sizeof(WordRecord);
    KeyRecord k;
    std::memcpy(&k, farKey.data() + firstKey, sizeof k);
    // The low byte is kept, and the word index above it is set to 99, past the three words.
    k.lengthAndWord = (k.lengthAndWord & 0xFF) | (99u << 8);  // a word that is not there
    std::memcpy(farKey.data() + firstKey, &k, sizeof k);
    EXPECT_FALSE(Lexicon::fromBytes(withChecksum(farKey), error));
    EXPECT_NE(error.find("outside"), std::string::npos) << error;
}

TEST(LexiconFileFormat, MissingOrDamagedFileGivesAClearMessage) {
    // A missing file, a file cut to 100 bytes and a folder must each fail with an error, and the
    // message for the missing file names it.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tamberlo-lexicon-test";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_FALSE(loadLexicon((dir / "none.lex").string(), error));
    EXPECT_NE(error.find("cannot read the word list"), std::string::npos) << error;
    EXPECT_NE(error.find("none.lex"), std::string::npos) << error;

    const std::string damaged = (dir / "damaged.lex").string();
    std::ofstream(damaged, std::ios::binary) << compiledSample().substr(0, 100);
    EXPECT_FALSE(loadLexicon(damaged, error));
    EXPECT_NE(error.find("cannot be used"), std::string::npos) << error;

    EXPECT_FALSE(loadLexicon(dir.string(), error));  // a folder
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

TEST(LexiconFileFormat, TheBuiltLexiconLoads) {
    std::string error;
    const auto lexicon = loadLexicon(TAMBERLO_LEXICON, error);
    ASSERT_TRUE(lexicon) << error;
    // The built list must hold more than 40000 words in under 30 MiB (30 << 20 bytes).
    EXPECT_GT(lexicon->size(), 40000u);
    EXPECT_LT(lexicon->memoryBytes(), 30u << 20);
    for (std::u16string_view w : {u"ଓଡ଼ିଆ", u"ଭାଷା", u"ଜ୍ଞାନ", u"ସରକାର"}) EXPECT_TRUE(lexicon->contains(w)) << utf8(w);
}

}  // namespace
