#include "Normalisation.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tamberlo {

namespace {
constexpr auto Always = NormalisationStep::Always;
constexpr auto LineHasBar = NormalisationStep::LineHasBar;
}  // namespace

const std::array<NormalisationStep, kNormalisationStepCount> kNormalisationSteps = {{
    {u".n", u"M", Always},  // 1
    {u".h", u"H", Always},  // 2
    {u".N", u"C", Always},  // 3
    {u"bh", u"B", Always},  // 4
    {u"Om", u"*", Always},  // 5
    {u"OM", u"*", Always},  // 6
    {u"AUM", u"*", Always},  // 7
    {u"Aum", u"*", Always},  // 8
    {u"Z", u"j", Always},  // 9
    {u"z", u"j", Always},  // 10
    {u"^", u"", Always},  // 11
    {u"kh", u"K", Always},  // 12
    {u"gh", u"G", Always},  // 13
    {u"jh", u"J", Always},  // 14
    {u"f", u"P", Always},  // 15
    {u"F", u"P", Always},  // 16
    {u"ph", u"P", Always},  // 17
    {u"bh", u"B", Always},  // 18
    {u"ksh", u"x", Always},  // 19
    {u"jn", u"GY", Always},  // 20
    {u"~Nk", u"nk", Always},  // 21
    {u"~NK", u"nK", Always},  // 22
    {u"~Ng", u"ng", Always},  // 23
    {u"~NG", u"nG", Always},  // 24
    {u"b ", u"ba ", Always},  // 25
    {u"B ", u"Ba ", Always},  // 26
    {u"c ", u"ca ", Always},  // 27
    {u"d ", u"da ", Always},  // 28
    {u"f ", u"fa ", Always},  // 29
    {u"g ", u"ga ", Always},  // 30
    {u"h ", u"ha ", Always},  // 31
    {u"j ", u"ja ", Always},  // 32
    {u"k ", u"ka ", Always},  // 33
    {u"l ", u"la ", Always},  // 34
    {u"m ", u"ma ", Always},  // 35
    {u"n ", u"na ", Always},  // 36
    {u"p ", u"pa ", Always},  // 37
    {u"r ", u"ra ", Always},  // 38
    {u"s ", u"sa ", Always},  // 39
    {u"t ", u"ta ", Always},  // 40
    {u"v ", u"va ", Always},  // 41
    {u"y ", u"ya ", Always},  // 42
    {u"D ", u"Da ", Always},  // 43
    {u"G ", u"Ga ", Always},  // 44
    {u"J ", u"Ja ", Always},  // 45
    {u"N ", u"Na ", Always},  // 46
    {u"S ", u"Sa ", Always},  // 47
    {u"T ", u"Ta ", Always},  // 48
    {u"Y ", u"Ya ", Always},  // 49
    {u"b|", u"ba|", LineHasBar},  // 50
    {u"c|", u"ca|", LineHasBar},  // 51
    {u"d|", u"da|", LineHasBar},  // 52
    {u"f|", u"fa|", LineHasBar},  // 53
    {u"g|", u"ga|", LineHasBar},  // 54
    {u"h|", u"ha|", LineHasBar},  // 55
    {u"j|", u"ja|", LineHasBar},  // 56
    {u"k|", u"ka|", LineHasBar},  // 57
    {u"l|", u"la|", LineHasBar},  // 58
    {u"m|", u"ma|", LineHasBar},  // 59
    {u"n|", u"na|", LineHasBar},  // 60
    {u"p|", u"pa|", LineHasBar},  // 61
    {u"r|", u"ra|", LineHasBar},  // 62
    {u"s|", u"sa|", LineHasBar},  // 63
    {u"t|", u"ta|", LineHasBar},  // 64
    {u"v|", u"va|", LineHasBar},  // 65
    {u"y|", u"ya|", LineHasBar},  // 66
    {u"D|", u"Da|", LineHasBar},  // 67
    {u"G|", u"Ga|", LineHasBar},  // 68
    {u"J|", u"Ja|", LineHasBar},  // 69
    {u"N|", u"Na|", LineHasBar},  // 70
    {u"S|", u"Sa|", LineHasBar},  // 71
    {u"T|", u"Ta|", LineHasBar},  // 72
    {u"Y|", u"Ya|", LineHasBar},  // 73
    {u"aa", u"A", Always},  // 74
    {u"ii", u"I", Always},  // 75
    {u"ee", u"I", Always},  // 76
    {u"uu", u"U", Always},  // 77
    {u"ai", u"E", Always},  // 78
    {u"au", u"O", Always},  // 79
    {u"RRi", u"R", Always},  // 80
    {u"Ri", u"R", Always},  // 81
    {u"chh", u"TMPUNIKSTR", Always},  // 82
    {u"ch", u"c", Always},  // 83
    {u"TMPUNIKSTR", u"ch", Always},  // 84
    {u"JN", u"J", Always},  // 85
    {u"Sh", u"S", Always},  // 86
    {u".y", u"Y", Always},  // 87
    {u".Dh", u"Z", Always},  // 88
    {u".D", u"x", Always},  // 89
    {u"Dh.", u"Z", Always},  // 90
    {u"D.", u"x", Always},  // 91
    {u":", u"H", Always},  // 92
    {u"v", u"b", Always},  // 93
    {u"V", u"b", Always},  // 94
    {u"W", u"w", Always},  // 95
    {u"_", u"", Always},  // 96
}};

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Replaces every occurrence, left to right, without overlaps. Gives false when nothing matched.
bool replaceAll(std::u16string& line, std::u16string& scratch, std::u16string_view find,
                std::u16string_view replace) {
    std::size_t pos = line.find(find);
    if (pos == std::u16string::npos) return false;
    scratch.clear();
    std::size_t from = 0;
    do {
        scratch.append(line, from, pos - from);
        scratch.append(replace);
        from = pos + find.size();
        pos = line.find(find, from);
    } while (pos != std::u16string::npos);
    scratch.append(line, from, std::u16string::npos);
    line.swap(scratch);
    return true;
}

unsigned lowestBit(std::uint64_t bits) { return static_cast<unsigned>(__builtin_ctzll(bits)); }

// The first place at or after `from` where a character pair starts. The text is followed by
// zeros (see Buffer), which no find text holds, so the search may read past its end.
std::size_t findPair(const char* text, std::size_t size, std::size_t from, char a, char b) {
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    for (std::size_t i = from; i + 1 < size; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i + 1));
        const auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(y, vb))));
        if (hits) return i + lowestBit(hits);
    }
    return kNone;
#else
    for (std::size_t i = from; i + 1 < size; ++i) {
        if (text[i] == a && text[i + 1] == b) return i;
    }
    return kNone;
#endif
}

std::size_t findPair(const char16_t* text, std::size_t size, std::size_t from, char16_t a, char16_t b) {
    for (std::size_t i = from; i + 1 < size; ++i) {
        if (text[i] == a && text[i + 1] == b) return i;
    }
    return kNone;
}

std::size_t findChar(const char* text, std::size_t size, std::size_t from, char a) {
    if (from >= size) return kNone;
    const void* hit = std::memchr(text + from, a, size - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text) : kNone;
}

std::size_t findChar(const char16_t* text, std::size_t size, std::size_t from, char16_t a) {
    for (std::size_t i = from; i < size; ++i) {
        if (text[i] == a) return i;
    }
    return kNone;
}

template <class Char>
std::size_t findText(const Char* text, std::size_t size, std::size_t from,
                     std::basic_string_view<Char> find) {
    if (find.size() == 1) return findChar(text, size, from, find[0]);
    for (;;) {
        const std::size_t at = findPair(text, size, from, find[0], find[1]);
        if (at == kNone) return kNone;
        // Past the end the zeros never match.
        if (std::equal(find.begin() + 2, find.end(), text + at + 2)) return at;
        from = at + 1;
    }
}

// Whether a later step's find text can match text that overlaps a replacement text.
bool canOverlap(std::u16string_view find, std::u16string_view replace) {
    if (replace.empty()) return find.size() >= 2;  // across the place where text was removed
    const auto f = static_cast<std::ptrdiff_t>(find.size());
    const auto r = static_cast<std::ptrdiff_t>(replace.size());
    for (std::ptrdiff_t d = 1 - f; d < r; ++d) {
        bool fits = true;
        for (std::ptrdiff_t j = 0; j < f && fits; ++j) {
            const std::ptrdiff_t k = d + j;
            if (k >= 0 && k < r && find[j] != replace[k]) fits = false;
        }
        if (fits) return true;
    }
    return false;
}

}  // namespace

// A line being normalised, with zeros after its end so that searches can read whole blocks.
template <class Char>
struct Normaliser::Buffer {
    static constexpr std::size_t kPad = 32;
    std::vector<Char> data;
    std::size_t size = 0;

    Char* text() { return data.data(); }
    // Room for n characters and the padding; keeps the text.
    void reserve(std::size_t n) {
        if (data.size() < n + kPad) data.resize(std::max(n + kPad, data.size() * 2));
    }
    void pad() { std::fill_n(data.data() + size, kPad, Char(0)); }
    void swap(Buffer& other) {
        data.swap(other.data);
        std::swap(size, other.size);
    }
};

Normaliser::Normaliser(std::span<const NormalisationStep> steps) {
    literal_.assign(steps.begin(), steps.end());
    if (steps.size() > 128) return;  // more than the masks hold: applied literally
    auto byteOf = [this](char16_t c) -> char {
        if (c < 0x80) return static_cast<char>(c);
        auto it = std::find(wideChars_.begin(), wideChars_.end(), c);
        if (it == wideChars_.end()) {
            wideChars_.push_back(c);
            it = wideChars_.end() - 1;
        }
        return static_cast<char>(0x80 + (it - wideChars_.begin()));
    };
    // By the character, and by the pair, a find text starts with.
    std::array<StepMask, 128> singles{};
    std::vector<std::pair<unsigned, StepMask>> pairStarts;
    auto pairStart = [&pairStarts](unsigned pair) -> StepMask& {
        for (auto& [p, m] : pairStarts) {
            if (p == pair) return m;
        }
        return pairStarts.emplace_back(pair, StepMask{}).second;
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const NormalisationStep& step = steps[i];
        Step s{std::u16string(step.find), std::u16string(step.replace), {}, {}, step.when};
        for (char16_t c : step.find) s.findBytes.push_back(byteOf(c));
        for (char16_t c : step.replace) s.replaceBytes.push_back(byteOf(c));
        if (step.find.empty()) {
            // Finds nothing to replace: never in a mask.
        } else if (step.find[0] >= 0x80 || (step.find.size() > 1 && step.find[1] >= 0x80)) {
            alwaysMask_.set(i);
        } else if (step.find.size() == 1) {
            singles[step.find[0]].set(i);
        } else {
            pairStart(step.find[0] * 128u + step.find[1]).set(i);
        }
        if (step.when == NormalisationStep::LineHasBar) {
            barSteps_.set(i);
            firstBarStep_ = std::min(firstBarStep_, i);
        }
        steps_.push_back(std::move(s));
    }
    if (wideChars_.size() > 128) {
        steps_.clear();
        return;
    }
    completes_.resize(steps_.size());
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        for (std::size_t j = i + 1; j < steps_.size(); ++j) {
            if (!steps_[j].find.empty() && canOverlap(steps_[j].find, steps_[i].replace)) {
                completes_[i].set(j);
            }
        }
    }
    // Equal masks share an entry, so that the table of pairs stays small; entry 0 is empty.
    auto classOf = [this](const StepMask& m) -> int {
        for (std::size_t k = 0; k < pairMasks_.size(); ++k) {
            if (pairMasks_[k].bits[0] == m.bits[0] && pairMasks_[k].bits[1] == m.bits[1]) {
                return static_cast<int>(k);
            }
        }
        if (pairMasks_.size() == 256) return -1;  // more kinds of pair than a byte tells apart
        pairMasks_.push_back(m);
        return static_cast<int>(pairMasks_.size() - 1);
    };
    pairMasks_.push_back(StepMask{});
    pairClass_.assign(128 * 128, 0);
    for (unsigned a = 0; a < 128; ++a) {
        if (singles[a].bits[0] == 0 && singles[a].bits[1] == 0) continue;
        const int k = classOf(singles[a]);
        if (k < 0) {
            steps_.clear();
            return;
        }
        std::fill_n(pairClass_.begin() + a * 128, 128, static_cast<std::uint8_t>(k));
    }
    for (auto [pair, m] : pairStarts) {
        m |= singles[pair / 128];
        const int k = classOf(m);
        if (k < 0) {
            steps_.clear();
            return;
        }
        pairClass_[pair] = static_cast<std::uint8_t>(k);
    }
    for (const StepMask& m : pairMasks_) {
        pairLows_.push_back(m.bits[0]);
        pairHighs_.push_back(m.bits[1]);
    }
}

template <class Char>
Normaliser::StepMask Normaliser::stepsIn(const Char* text, std::size_t n) const {
    const std::uint8_t* pairs = pairClass_.data();
    const std::uint64_t* lows = pairLows_.data();
    const std::uint64_t* highs = pairHighs_.data();
    auto ascii = [](Char c) -> unsigned {
        const auto u = static_cast<std::make_unsigned_t<Char>>(c);
        return u < 0x80 ? u : 0;
    };
    // Two plain words, so that the loop keeps them in registers.
    std::uint64_t low = alwaysMask_.bits[0];
    std::uint64_t high = alwaysMask_.bits[1];
    if (n > 0) {
        unsigned a = ascii(text[0]);
        for (std::size_t i = 1; i < n; ++i) {
            const unsigned b = ascii(text[i]);
            const unsigned k = pairs[a * 128 + b];
            low |= lows[k];
            high |= highs[k];
#if defined(__GNUC__)
            // Keeps the two words in registers: packed together they went through memory.
            asm("" : "+r"(low), "+r"(high));
#endif
            a = b;
        }
        low |= lows[pairs[a * 128]];
        high |= highs[pairs[a * 128]];
    }
    StepMask m;
    m.bits[0] = low;
    m.bits[1] = high;
    return m;
}

template <class Char>
bool Normaliser::applyStep(const Step& step, Buffer<Char>& line, Buffer<Char>& scratch) const {
    std::basic_string_view<Char> find, replace;
    if constexpr (std::is_same_v<Char, char>) {
        find = step.findBytes;
        replace = step.replaceBytes;
    } else {
        find = step.find;
        replace = step.replace;
    }
    Char* text = line.text();
    std::size_t pos = findText(text, line.size, 0, find);
    if (pos == kNone) return false;
    if (replace.size() <= find.size()) {
        // Nothing grows: compact in place. Writing never passes reading, so the text still to
        // be searched is untouched.
        std::size_t write = pos;
        std::size_t read = pos;
        while (pos != kNone) {
            std::memmove(text + write, text + read, (pos - read) * sizeof(Char));
            write += pos - read;
            std::copy(replace.begin(), replace.end(), text + write);
            write += replace.size();
            read = pos + find.size();
            pos = findText(text, line.size, read, find);
        }
        std::memmove(text + write, text + read, (line.size - read) * sizeof(Char));
        line.size = write + (line.size - read);
        line.pad();
        return true;
    }
    scratch.reserve(line.size + (line.size / find.size() + 1) * replace.size());
    Char* out = scratch.text();
    std::size_t write = 0;
    std::size_t from = 0;
    do {
        std::copy(text + from, text + pos, out + write);
        write += pos - from;
        std::copy(replace.begin(), replace.end(), out + write);
        write += replace.size();
        from = pos + find.size();
        pos = findText(text, line.size, from, find);
    } while (pos != kNone);
    std::copy(text + from, text + line.size, out + write);
    scratch.size = write + (line.size - from);
    scratch.pad();
    line.swap(scratch);
    return true;
}

template <class Char>
void Normaliser::run(Buffer<Char>& line, Buffer<Char>& scratch, StepMask mask) const {
    bool barKnown = false;
    bool hasBar = false;
    for (std::size_t word = 0; word < 2; ++word) {
        while (mask.bits[word] != 0) {
            const std::size_t i = word * 64 + lowestBit(mask.bits[word]);
            mask.bits[word] &= mask.bits[word] - 1;
            // The bar is looked for once, on the text as it is when the first conditional step
            // of the list comes; steps left out in between would not have changed it.
            if (!barKnown && i >= firstBarStep_) {
                barKnown = true;
                hasBar = findChar(line.text(), line.size, 0, Char('|')) != kNone;
            }
            const Step& step = steps_[i];
            if (step.when == NormalisationStep::LineHasBar && !hasBar) continue;
            if (applyStep(step, line, scratch)) mask |= completes_[i];
        }
    }
}

void Normaliser::apply(std::u16string& line) const {
    if (steps_.empty()) {
        applyLiterally(literal_, line);
        return;
    }
    thread_local Buffer<char16_t> buffer, scratch;
    buffer.reserve(line.size());
    std::copy(line.begin(), line.end(), buffer.text());
    buffer.size = line.size();
    buffer.pad();
    run(buffer, scratch, stepsIn(buffer.text(), buffer.size));
    line.assign(buffer.text(), buffer.size);
}

std::optional<std::string_view> Normaliser::applyToAscii(std::u16string_view line) const {
    if (steps_.empty()) return std::nullopt;
    thread_local Buffer<char> buffer, scratch;
    buffer.reserve(line.size());
    char* text = buffer.text();
    char16_t any = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        any |= line[i];
        text[i] = static_cast<char>(line[i]);
    }
    if (any >= 0x80) return std::nullopt;
    buffer.size = line.size();
    buffer.pad();
    run(buffer, scratch, stepsIn(text, buffer.size));
    return std::string_view(buffer.text(), buffer.size);
}

void Normaliser::applyLiterally(std::span<const NormalisationStep> steps, std::u16string& line) {
    int hasBar = -1;
    std::u16string scratch;
    for (const auto& step : steps) {
        if (step.when == NormalisationStep::LineHasBar) {
            if (hasBar < 0) hasBar = line.find(u'|') != std::u16string::npos;
            if (!hasBar) continue;
        }
        if (step.find.empty()) continue;
        replaceAll(line, scratch, step.find, step.replace);
    }
}

}  // namespace tamberlo
