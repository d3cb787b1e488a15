/*
 * Turns raw Odia words into lexicon entries and writes them out as one compiled file.
 * normaliseOdiaWord filters a word and puts it in canonical form. spellWord keeps a word only if
 * its Roman spelling converts back to the same normalised Odia. compileLexicon sorts and merges
 * the words, then builds the word records, the three key tables and the two pools, and puts a
 * header in front whose checksum covers everything after it. Key records hold word indices into
 * the sorted, merged list, so sorting and merging must come before any key is made.
 */
#include "LexiconBuilder.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "LexiconFormat.h"
#include "LooseKeys.h"
#include "UnicodeToRoman.h"
#include "clsOriya.h"

namespace tamberlo::suggest {

namespace {

bool isOdiaLetterOrSign(char16_t c) {
    // The Odia block up to the nukta letters and ୟ, and ୱ; not the digits, isshar or fractions.
    return (c >= u'\u0B01' && c <= u'\u0B63') || c == u'\u0B71';
}

// The caller must pass a non-empty view; normaliseOdiaWord checks for emptiness before calling
// this.
bool beginsWithLetter(std::u16string_view w) {
    const char16_t c = w.front();
    return (c >= u'\u0B05' && c <= u'\u0B39') || (c >= u'\u0B5C' && c <= u'\u0B61') || c == u'\u0B71';
}

// Ranked words first, the more frequent before the less.
std::uint64_t rankOrder(std::uint32_t rank) { return rank == 0 ? std::uint64_t{1} << 32 : rank; }

// Copies each object's bytes as they lie in memory, so the file takes the host's byte order and
// the structs' layout.
template <class T>
void append(std::string& out, const T* data, std::size_t count) {
    out.append(reinterpret_cast<const char*>(data), count * sizeof(T));
}

}  // namespace

std::u16string normaliseOdiaWord(std::u16string_view raw) {
    std::u16string w;
    w.reserve(raw.size());
    for (char16_t c : raw) {
        if (c == u'\u200C' || c == u'\u200D') continue;
        if (c == u'\u0B35') c = u'\u0B71';  // ଵ is written ୱ
        // One foreign character rejects the whole word, not just that character.
        if (!isOdiaLetterOrSign(c)) return {};
        w.push_back(c);
    }
    if (w.empty()) return {};
    // The first-letter test runs on the comparable form, so a word that starts with a sign such as
    // ଂ gives an empty result.
    w = comparableOdia(w);
    if (!beginsWithLetter(w)) return {};
    return w;
}

std::optional<LexiconWord> spellWord(const clsOriya& engine, std::u16string_view raw, std::uint32_t rank) {
    const std::u16string w = normaliseOdiaWord(raw);
    if (w.empty()) return std::nullopt;
    const std::u16string roman = unicodeToRoman(engine, w);
    LexiconWord word;
    for (char16_t c : roman) {
        if (c >= 0x80) return std::nullopt;  // a character the scheme could not spell, copied
        word.roman.push_back(static_cast<char>(c));
    }
    // The round trip makes every stored Roman spelling reproduce its own Odia; any mismatch drops
    // the word.
    if (comparableOdia(engine.romanToUnicode(roman)) != w) return std::nullopt;
    word.odia = w;
    word.rank = rank;
    return word;
}

std::string compileLexicon(std::vector<LexiconWord> words) {
    // Within one Odia word, rankOrder sends unranked entries last: ranks 0, 7 and 3 sort as 3, 7,
    // 0.
    std::sort(words.begin(), words.end(), [](const LexiconWord& a, const LexiconWord& b) {
        return a.odia != b.odia ? a.odia < b.odia : rankOrder(a.rank) < rankOrder(b.rank);
    });
    // unique keeps the first entry of each run of equal words, which after the sort holds the best
    // rank (3 in the example above).
    words.erase(std::unique(words.begin(), words.end(),
                            [](const LexiconWord& a, const LexiconWord& b) { return a.odia == b.odia; }),
                words.end());
    // A word index must fit in the 24 bits above the 8-bit key length in KeyRecord.
    if (words.size() >= kMaxWords) throw std::length_error("too many words for the lexicon");

    std::u16string odiaPool;
    std::string ascii;
    std::vector<WordRecord> records;
    records.reserve(words.size());
    for (const LexiconWord& w : words) {
        if (w.odia.size() > 0xFFFF || w.roman.size() > 0xFFFF) throw std::length_error("word too long");
        // Each length is packed into 16 bits: 5 Odia units and 7 Roman bytes give lengths
        // 0x00070005.
        records.push_back({static_cast<std::uint32_t>(odiaPool.size()), static_cast<std::uint32_t>(ascii.size()),
                           static_cast<std::uint32_t>(w.odia.size() | (w.roman.size() << 16)), w.rank});
        odiaPool += w.odia;
        ascii += w.roman;
    }

    // Each key's text is stored once.
    std::map<std::string, std::uint32_t> keyOffsets;
    // Keys longer than 255 bytes are skipped because KeyRecord stores the length in 8 bits.
    // try_emplace records each key's text once with a placeholder offset. The Entry views point
    // into the map's nodes, which do not move.
    const auto keysOf = [&](KeyStrength strength) {
        struct Entry {
            std::string_view key;
            std::uint64_t order;
            std::uint32_t word;
        };
        std::vector<Entry> entries;
        for (std::uint32_t i = 0; i < words.size(); ++i) {
            for (const std::string& k : odiaKeys(words[i].odia, strength)) {
                if (k.size() > kMaxKeyLength) continue;
                const auto it = keyOffsets.try_emplace(k, 0).first;
                entries.push_back({it->first, rankOrder(words[i].rank), i});
            }
        }
        // The sort order gives what withKey returns: the records for one key, most frequent word
        // first, with ties broken by word index.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.key != b.key) return a.key < b.key;
            return a.order != b.order ? a.order < b.order : a.word < b.word;
        });
        return entries;
    };
    const auto close = keysOf(KeyStrength::Close);
    const auto wide = keysOf(KeyStrength::Wide);
    const auto skeleton = keysOf(KeyStrength::Skeleton);
    // Offsets are assigned only after all three strengths have been collected. Each distinct key
    // text is appended once, after the Roman spellings and in map order, and all three strengths
    // share it.
    for (auto& [key, offset] : keyOffsets) {
        offset = static_cast<std::uint32_t>(ascii.size());
        ascii += key;
    }
    const auto recordsOf = [&keyOffsets](const auto& entries) {
        std::vector<KeyRecord> out;
        out.reserve(entries.size());
        for (const auto& e : entries) {
            out.push_back({keyOffsets.at(std::string(e.key)),
                           static_cast<std::uint32_t>(e.key.size()) | (e.word << 8)});
        }
        return out;
    };
    // The order close, wide, skeleton matches the enum's values and the header's keyCount.
    const std::vector<KeyRecord> keyRecords[3] = {recordsOf(close), recordsOf(wide), recordsOf(skeleton)};

    std::string body;
    append(body, records.data(), records.size());
    for (const auto& r : keyRecords) append(body, r.data(), r.size());
    append(body, odiaPool.data(), odiaPool.size());
    // An odd number of 2-byte units leaves the pool 2 bytes short of 4-byte alignment: 5 units
    // take 10 bytes and get 2 zero bytes.
    if (odiaPool.size() % 2) body.append(2, '\0');
    body += ascii;

    LexiconHeader h{};
    std::memcpy(h.magic, kLexiconMagic.data(), sizeof h.magic);
    h.wordCount = static_cast<std::uint32_t>(records.size());
    for (int s = 0; s < 3; ++s) h.keyCount[s] = static_cast<std::uint32_t>(keyRecords[s].size());
    h.odiaUnits = static_cast<std::uint32_t>(odiaPool.size());
    h.asciiBytes = static_cast<std::uint32_t>(ascii.size());
    // The checksum covers the body only, padding included; the header is not part of it.
    h.checksum = fnv1a(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    std::string file;
    append(file, &h, 1);
    return file + body;
}

}  // namespace tamberlo::suggest
