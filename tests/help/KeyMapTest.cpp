// The keyboard map's data: built from the engine, it shows every table key, and every entry
// says exactly what the engine makes of its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "KeyMap.h"
#include "Windows1252.h"
#include "clsOriya.h"

using namespace tamberlo;

namespace {

const clsOriya& engine() {
    static clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    return converter;
}

const std::vector<KeyMapEntry>& map() {
    static const std::vector<KeyMapEntry> entries = buildKeyMap(engine());
    return entries;
}

const KeyMapEntry* entryWithKeys(std::u16string_view keys) {
    for (const KeyMapEntry& e : map()) {
        if (e.keys == keys) return &e;
    }
    return nullptr;
}

bool has(const std::vector<std::u16string>& list, std::u16string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

TEST(KeyMapTest, ShowsEveryKeyOfTheGlyphTable) {
    std::set<std::u16string> shown;
    for (const KeyMapEntry& e : map()) shown.insert(e.tableKeys.begin(), e.tableKeys.end());
    const auto& keys = engine().GlyphKeys();
    ASSERT_EQ(engine().GlyphCount(), 160);
    for (int row = 0; row < engine().GlyphCount(); ++row) {
        EXPECT_TRUE(shown.count(keys[row])) << "row " << row << " is not on the map";
    }
    // Nothing is shown twice for the same table key (the keys that occur twice included).
    std::set<std::u16string> letterKeys;
    for (const KeyMapEntry& e : map()) {
        if (e.group == KeyMapGroup::Spellings) continue;
        for (const auto& k : e.tableKeys) EXPECT_TRUE(letterKeys.insert(k).second);
    }
}

TEST(KeyMapTest, EveryEntryIsTheEnginesConversionOfItsKeys) {
    ASSERT_GT(map().size(), 150u);
    for (const KeyMapEntry& e : map()) {
        SCOPED_TRACE(std::string(e.keys.begin(), e.keys.end()));
        ASSERT_FALSE(e.keys.empty());
        EXPECT_EQ(e.odia, engine().romanToUnicode(e.keys));
        EXPECT_EQ(e.legacy, engine().romanToOdia(e.keys));
        EXPECT_FALSE(e.odia.empty());
        if (!e.exampleKeys.empty()) {
            EXPECT_EQ(e.exampleOdia, engine().romanToUnicode(e.exampleKeys));
        }
        // Another spelling gives the same in both renderings.
        for (const auto& also : e.alsoKeys) {
            EXPECT_EQ(engine().romanToUnicode(also), e.odia);
            EXPECT_EQ(engine().romanToOdia(also), e.legacy);
        }
    }
}

TEST(KeyMapTest, GroupsComeInOrderAndNoneIsEmpty) {
    std::vector<KeyMapGroup> seen;
    for (const KeyMapEntry& e : map()) {
        if (seen.empty() || seen.back() != e.group) seen.push_back(e.group);
    }
    EXPECT_EQ(seen, std::vector<KeyMapGroup>(std::begin(kKeyMapGroups), std::end(kKeyMapGroups)));
}

// What a reader looks up, and what the map must answer.
TEST(KeyMapTest, AnswersTheQuestionsOfANewUser) {
    struct Case {
        std::u16string keys;
        KeyMapGroup group;
        std::u16string odia;
        std::u16string also;         // one of the other spellings, if any
        std::u16string noteContains;  // part of the note, if any
    };
    const Case cases[] = {
        {u"A", KeyMapGroup::Vowels, u"ଆ", u"aa", u"ା"},
        {u"I", KeyMapGroup::Vowels, u"ଈ", u"ee", u"ୀ"},
        {u"a", KeyMapGroup::Vowels, u"ଅ", u"", u"inherent"},
        {u"Ka", KeyMapGroup::Consonants, u"ଖ", u"kha", u""},
        {u"ca", KeyMapGroup::Consonants, u"ଚ", u"cha", u""},
        {u"chha", KeyMapGroup::Consonants, u"ଛ", u"", u""},
        {u"Ya", KeyMapGroup::Consonants, u"ୟ", u".ya", u""},
        {u"xa", KeyMapGroup::Conjuncts, u"କ୍ଷ", u"ksha", u""},
        {u"GYa", KeyMapGroup::Conjuncts, u"ଜ୍ଞ", u"jna", u""},
        {u"nda", KeyMapGroup::Conjuncts, u"ନ୍ଦ", u"", u""},
        {u"rNa", KeyMapGroup::Conjuncts, u"ର୍ଣ", u"", u"reph"},
        {u"mpha", KeyMapGroup::Conjuncts, u"ମ୍ଫ", u"", u"with the hasanta: 63 E7 24"},
        {u"rka", KeyMapGroup::PhalasAndReph, u"ର୍କ", u"", u"reph"},
        {u"kra", KeyMapGroup::PhalasAndReph, u"କ୍ର", u"", u"below"},
        {u"kya", KeyMapGroup::PhalasAndReph, u"କ୍ୟ", u"", u"below"},
        {u"M", KeyMapGroup::Signs, u"ଂ", u".n", u""},
        {u"H", KeyMapGroup::Signs, u"ଃ", u".h", u"\":\" inside a word"},
        {u"C", KeyMapGroup::Signs, u"ଁ", u".N", u""},
        {u"|", KeyMapGroup::Signs, u"।", u"", u""},
        {u"#", KeyMapGroup::Signs, u"୍", u"", u"hasanta"},
        {u"*", KeyMapGroup::Signs, u"ଓଁ", u"Om", u""},
        {u".Da", KeyMapGroup::Spellings, u"ଡ଼", u"D.a", u"letter of its own"},
        {u"kha", KeyMapGroup::Spellings, u"ଖ", u"", u"read as Ka"},
        {u"ka Ka", KeyMapGroup::Conventions, u"କ ଖ", u"", u"case matters"},
        {u"k k", KeyMapGroup::Conventions, u"କ କ୍", u"", u"before a space"},
        {u"k, k", KeyMapGroup::Conventions, u"କ, କ୍", u"", u", . ; ? ! ) ” ’ or the colon"},
        {u"ka:", KeyMapGroup::Conventions, u"କ:", u"", u"ka:ka gives କଃକ"},
        {u"{Skill Odisha}", KeyMapGroup::Conventions, u"Skill Odisha", u"", u"written as typed"},
        {u"b_ha", KeyMapGroup::Conventions, u"ବ୍ହ", u"", u"bha gives ଭ"},
        {u"5", KeyMapGroup::Digits, u"5", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys.begin(), c.keys.end()));
        const KeyMapEntry* e = entryWithKeys(c.keys);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->group, c.group);
        EXPECT_EQ(e->odia, c.odia);
        if (!c.also.empty()) {
            EXPECT_TRUE(has(e->alsoKeys, c.also));
        }
        if (!c.noteContains.empty()) {
            EXPECT_NE(e->note.find(c.noteContains), std::u16string::npos);
        }
    }
    // The letters that take no "a" before a space are named.
    const KeyMapEntry* space = entryWithKeys(u"k k");
    ASSERT_NE(space, nullptr);
    EXPECT_NE(space->note.find(u"K, P, L"), std::u16string::npos);
    // The joiner is shown splitting a conjunct too, and "{{" writes a brace.
    const KeyMapEntry* joiner = entryWithKeys(u"b_ha");
    ASSERT_NE(joiner, nullptr);
    ASSERT_FALSE(joiner->exampleKeys.empty());
    EXPECT_NE(joiner->exampleKeys.find(u'_'), std::u16string::npos);
    EXPECT_NE(joiner->exampleOdia, engine().romanToUnicode(std::u16string(joiner->exampleKeys).erase(1, 1)));
    const KeyMapEntry* braces = entryWithKeys(u"{Skill Odisha}");
    ASSERT_NE(braces, nullptr);
    EXPECT_EQ(braces->exampleOdia, u"{କ}");
}

// Every row is one a reader can type and use: no character the engine keeps for itself, and
// no row of the table described as unused.
TEST(KeyMapTest, ShowsOnlyRowsAReaderCanUse) {
    auto typable = [](std::u16string_view keys) {
        return std::all_of(keys.begin(), keys.end(), [](char16_t c) { return c >= u' ' && c <= u'~'; });
    };
    for (const KeyMapEntry& e : map()) {
        SCOPED_TRACE(std::string(e.keys.begin(), e.keys.end()));
        EXPECT_TRUE(typable(e.keys));
        EXPECT_TRUE(typable(e.exampleKeys));
        for (const auto& also : e.alsoKeys) EXPECT_TRUE(typable(also));
        EXPECT_EQ(e.note.find(u"not used"), std::u16string::npos);
        EXPECT_EQ(e.note.find(u"unused"), std::u16string::npos);
    }
}

TEST(KeyMapTest, LegacyCodesAsHex) {
    EXPECT_EQ(legacyHex(glyphsFromCodes("\x4C\xE7\x69")), u"4C E7 69");
    EXPECT_EQ(legacyHex(glyphsFromCodes("\x9A")), u"9A");  // held as the character U+0161
    EXPECT_EQ(legacyHex(u"a\u0B15"), u"61 U+0B15");       // a copied character without a code
    EXPECT_EQ(legacyHex(u""), u"");
}
