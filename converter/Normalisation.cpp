#include "Normalisation.h"

#include <algorithm>
#include <map>
#include <tuple>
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
    {u"b\x1F", u"ba\x1F", Always},  // 50
    {u"B\x1F", u"Ba\x1F", Always},  // 51
    {u"c\x1F", u"ca\x1F", Always},  // 52
    {u"d\x1F", u"da\x1F", Always},  // 53
    {u"f\x1F", u"fa\x1F", Always},  // 54
    {u"g\x1F", u"ga\x1F", Always},  // 55
    {u"h\x1F", u"ha\x1F", Always},  // 56
    {u"j\x1F", u"ja\x1F", Always},  // 57
    {u"k\x1F", u"ka\x1F", Always},  // 58
    {u"l\x1F", u"la\x1F", Always},  // 59
    {u"m\x1F", u"ma\x1F", Always},  // 60
    {u"n\x1F", u"na\x1F", Always},  // 61
    {u"p\x1F", u"pa\x1F", Always},  // 62
    {u"r\x1F", u"ra\x1F", Always},  // 63
    {u"s\x1F", u"sa\x1F", Always},  // 64
    {u"t\x1F", u"ta\x1F", Always},  // 65
    {u"v\x1F", u"va\x1F", Always},  // 66
    {u"y\x1F", u"ya\x1F", Always},  // 67
    {u"D\x1F", u"Da\x1F", Always},  // 68
    {u"G\x1F", u"Ga\x1F", Always},  // 69
    {u"J\x1F", u"Ja\x1F", Always},  // 70
    {u"N\x1F", u"Na\x1F", Always},  // 71
    {u"S\x1F", u"Sa\x1F", Always},  // 72
    {u"T\x1F", u"Ta\x1F", Always},  // 73
    {u"Y\x1F", u"Ya\x1F", Always},  // 74
    {u"b|", u"ba|", LineHasBar},  // 75
    {u"c|", u"ca|", LineHasBar},  // 76
    {u"d|", u"da|", LineHasBar},  // 77
    {u"f|", u"fa|", LineHasBar},  // 78
    {u"g|", u"ga|", LineHasBar},  // 79
    {u"h|", u"ha|", LineHasBar},  // 80
    {u"j|", u"ja|", LineHasBar},  // 81
    {u"k|", u"ka|", LineHasBar},  // 82
    {u"l|", u"la|", LineHasBar},  // 83
    {u"m|", u"ma|", LineHasBar},  // 84
    {u"n|", u"na|", LineHasBar},  // 85
    {u"p|", u"pa|", LineHasBar},  // 86
    {u"r|", u"ra|", LineHasBar},  // 87
    {u"s|", u"sa|", LineHasBar},  // 88
    {u"t|", u"ta|", LineHasBar},  // 89
    {u"v|", u"va|", LineHasBar},  // 90
    {u"y|", u"ya|", LineHasBar},  // 91
    {u"D|", u"Da|", LineHasBar},  // 92
    {u"G|", u"Ga|", LineHasBar},  // 93
    {u"J|", u"Ja|", LineHasBar},  // 94
    {u"N|", u"Na|", LineHasBar},  // 95
    {u"S|", u"Sa|", LineHasBar},  // 96
    {u"T|", u"Ta|", LineHasBar},  // 97
    {u"Y|", u"Ya|", LineHasBar},  // 98
    {u"aa", u"A", Always},  // 99
    {u"ii", u"I", Always},  // 100
    {u"ee", u"I", Always},  // 101
    {u"uu", u"U", Always},  // 102
    {u"ai", u"E", Always},  // 103
    {u"au", u"O", Always},  // 104
    {u"RRi", u"R", Always},  // 105
    {u"Ri", u"R", Always},  // 106
    {u"chh", u"TMPUNIKSTR", Always},  // 107
    {u"ch", u"c", Always},  // 108
    {u"TMPUNIKSTR", u"ch", Always},  // 109
    {u"JN", u"J", Always},  // 110
    {u"Sh", u"S", Always},  // 111
    {u".y", u"Y", Always},  // 112
    {u".Dh", u"Z", Always},  // 113
    {u".D", u"x", Always},  // 114
    {u"Dh.", u"Z", Always},  // 115
    {u"D.", u"x", Always},  // 116
    {u"v", u"b", Always},  // 117
    {u"V", u"b", Always},  // 118
    {u"W", u"w", Always},  // 119
    {u"\x1F", u"", Always},  // 120
}};

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr std::size_t kBlock = 16;  // bytes copied at a time
constexpr unsigned kGroupRoom = 16;  // Normaliser::kMaxGroup, rounded up to even
constexpr unsigned kNormalisationStepLimit = 128;  // what the step masks hold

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

bool isEmpty(const Normaliser::StepMask& m) { return (m.bits[0] | m.bits[1]) == 0; }

std::size_t findChar(const char16_t* text, std::size_t size, char16_t a) {
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == a) return i;
    }
    return kNone;
}

// Whether a later step's find text can match text that overlaps a replacement text (or, with
// apart, another find text other than where both start).
bool canOverlap(std::u16string_view find, std::u16string_view replace, bool apart = false) {
    if (replace.empty()) return find.size() >= 2;  // across the place where text was removed
    const auto f = static_cast<std::ptrdiff_t>(find.size());
    const auto r = static_cast<std::ptrdiff_t>(replace.size());
    for (std::ptrdiff_t d = 1 - f; d < r; ++d) {
        if (apart && d == 0) continue;
        // find[j] lies over replace[d + j] for j in [from, to).
        const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, -d);
        const std::ptrdiff_t to = std::min(f, r - d);
        bool fits = true;
        for (std::ptrdiff_t j = from; j < to && fits; ++j) fits = find[j] == replace[d + j];
        if (fits) return true;
    }
    return false;
}

// Copies n characters as whole blocks, at least one: both sides must have room for the block
// the last character is in.
template <class Char>
void copyBlocks(Char* to, const Char* from, std::size_t n) {
    auto* out = reinterpret_cast<unsigned char*>(to);
    const auto* in = reinterpret_cast<const unsigned char*>(from);
    const std::size_t bytes = n * sizeof(Char);
    std::size_t k = 0;
    do {
        std::memcpy(out + k, in + k, kBlock);
        k += kBlock;
    } while (k < bytes);
}

// Whether text starts with the n characters of find. The text is followed by zeros, which no
// find text holds, so the comparison stops at its end at the latest.
template <class Char>
bool startsWith(const Char* text, const Char* find, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k) {
        if (text[k] != find[k]) return false;
    }
    return true;
}


// Whether an ASCII line holds a bar; nothing when it holds another character.
std::optional<bool> asciiWithBar(std::u16string_view line) {
    const std::size_t n = line.size();
    std::size_t i = 0;
    char16_t any = 0;
    bool bar = false;
#if defined(__SSE2__)
    __m128i anyBlock = _mm_setzero_si128();
    __m128i barBlock = _mm_setzero_si128();
    const __m128i bars = _mm_set1_epi16(u'|');
    auto take = [&](std::size_t at) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
        anyBlock = _mm_or_si128(anyBlock, x);
        barBlock = _mm_or_si128(barBlock, _mm_cmpeq_epi16(x, bars));
    };
    for (; i + 8 <= n; i += 8) take(i);
    // The last few characters as the last eight, again in part.
    if (i < n && n >= 8) {
        take(n - 8);
        i = n;
    }
    const __m128i outside = _mm_and_si128(anyBlock, _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(outside, _mm_setzero_si128())) != 0xFFFF) return std::nullopt;
    bar = _mm_movemask_epi8(barBlock) != 0;
#endif
    for (; i < n; ++i) {
        any |= line[i];
        bar |= line[i] == u'|';
    }
    if (any >= 0x80) return std::nullopt;
    return bar;
}

}  // namespace

// A line being normalised, with zeros after its end so that searches can read whole blocks.
template <class Char>
struct Normaliser::Buffer {
    static constexpr std::size_t kPad = 64;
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

void Normaliser::build(std::span<const NormalisationStep> steps, Options options) {
    literal_.assign(steps.begin(), steps.end());
    if (steps.size() > 128) return;  // more than the masks hold: applied literally
    for (const NormalisationStep& step : steps) {
        // The fast path reads past the end of the line, where zeros never match.
        if (step.find.find(u'\0') != std::u16string_view::npos) return;
    }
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
        Step s{std::u16string(step.find), std::u16string(step.replace), {}, {}, step.when, {}};
        for (char16_t c : step.find) s.findBytes.push_back(byteOf(c));
        for (char16_t c : step.replace) s.replaceBytes.push_back(byteOf(c));
        s.replaceWideBlocks.assign(s.replace.begin(), s.replace.end());
        s.replaceWideBlocks.resize((s.replace.size() * 2 / kBlock + 1) * kBlock / 2);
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
    // Before the first conditional step, whether the line holds a bar can only change through a
    // step whose find or replacement text holds one.
    barFromInput_ = true;
    for (std::size_t i = 0; i < steps_.size() && i < firstBarStep_; ++i) {
        if (steps_[i].find.find(u'|') != std::u16string::npos ||
            steps_[i].replace.find(u'|') != std::u16string::npos) {
            barFromInput_ = false;
        }
    }
    // The characters of each text, roughly (by their low six bits): texts without one in common
    // cannot overlap, the quick answer for most pairs of steps.
    std::vector<std::uint64_t> findChars(steps_.size()), replaceChars(steps_.size());
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        for (char16_t c : steps_[i].find) findChars[i] |= std::uint64_t{1} << (c & 63);
        for (char16_t c : steps_[i].replace) replaceChars[i] |= std::uint64_t{1} << (c & 63);
    }
    // Steps i < j may share a pass when an occurrence of one find text can overlap one of the
    // other only where both start (the pass tries the earlier step first there, so the earlier
    // step neither spoils nor takes a later step's match, and each is matched on the line as
    // it came) and the earlier replacement cannot make the later find text. A step whose
    // replacement cannot make its own find text leaves none of it behind, so nor any find text
    // that holds it.
    completes_.resize(steps_.size());
    conflicts_.resize(steps_.size());
    kills_.resize(steps_.size());
    addsOnFire_.resize(steps_.size());
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& a = steps_[i];
        if (a.find.empty()) continue;
        const bool leavesNone = !canOverlap(a.find, a.replace);
        for (std::size_t j = i + 1; j < steps_.size(); ++j) {
            const Step& b = steps_[j];
            if (b.find.empty()) continue;
            const bool replaceShares = a.replace.empty() || (findChars[j] & replaceChars[i]) != 0;
            if (replaceShares && canOverlap(b.find, a.replace)) {
                completes_[i].set(j);
                conflicts_[i].set(j);
            }
            if ((findChars[j] & findChars[i]) != 0 && canOverlap(b.find, a.find, true)) {
                conflicts_[i].set(j);
            }
            if (leavesNone && b.find.find(a.find) != std::u16string::npos) kills_[i].set(j);
        }
    }
    // A step that fired adds the later steps whose first pair (or only character) its
    // replacement may have made: a find text is only looked for where its pair stands, and
    // the pairs a replacement did not touch were in the line before. A step that another drops
    // (see kills_) is added whenever a replacement may complete it, as its pair may have stayed.
    StepMask dropped;
    for (const StepMask& k : kills_) dropped |= k;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        for (std::size_t j = i + 1; j < steps_.size(); ++j) {
            const std::u16string& find = steps_[j].find;
            if (find.empty()) continue;
            const bool pairMade =
                (steps_[i].replace.empty() || (findChars[j] & replaceChars[i]) != 0) &&
                canOverlap(std::u16string_view(find).substr(0, 2), steps_[i].replace);
            const bool dropsTo = (dropped.bits[j >> 6] >> (j & 63)) & 1;
            if (pairMade || (dropsTo && (completes_[i].bits[j >> 6] >> (j & 63)) & 1)) {
                addsOnFire_[i].set(j);
            }
        }
    }
    // A pass ends before a step that conflicts with one in it, and after the first step that
    // one in it may add.
    stops_.resize(steps_.size());
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        stops_[i] = conflicts_[i];
        if (!isEmpty(kills_[i])) killers_.set(i);
        bool past = false;
        for (std::size_t j = i + 1; j < steps_.size(); ++j) {
            if (past) stops_[i].set(j);
            if ((addsOnFire_[i].bits[j >> 6] >> (j & 63)) & 1) past = true;
        }
        const Step& step = steps_[i];
        if (!step.find.empty()) {
            growth_ = std::max(growth_, (step.replace.size() + step.find.size() - 1) / step.find.size());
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
    std::vector<std::uint8_t>& pairClass = pairClass_.building();
    pairClass.assign(128 * 128, 0);
    pairClass_.seal();
    for (unsigned a = 0; a < 128; ++a) {
        if (singles[a].bits[0] == 0 && singles[a].bits[1] == 0) continue;
        const int k = classOf(singles[a]);
        if (k < 0) {
            steps_.clear();
            return;
        }
        std::fill_n(pairClass.begin() + a * 128, 128, static_cast<std::uint8_t>(k));
    }
    for (auto [pair, m] : pairStarts) {
        m |= singles[pair / 128];
        const int k = classOf(m);
        if (k < 0) {
            steps_.clear();
            return;
        }
        pairClass[pair] = static_cast<std::uint8_t>(k);
    }
    for (const StepMask& m : pairMasks_) {
        pairLows_.push_back(m.bits[0]);
        pairHighs_.push_back(m.bits[1]);
    }
    wantAutomaton_ = options.automaton && (isEmpty(barSteps_) || barFromInput_);
}

namespace {

// The automata of a section of the engine's tables, loaded once for all that use it (every
// document window uses the same two).
std::pair<std::shared_ptr<const NormalisationAutomaton>, std::shared_ptr<const NormalisationAutomaton>>
loadAutomata(std::span<const unsigned char> section) {
    using Shared = std::shared_ptr<const NormalisationAutomaton>;
    static std::mutex mutex;
    static std::map<const unsigned char*, std::pair<Shared, Shared>> loaded;
    const std::lock_guard lock(mutex);
    auto [at, added] = loaded.try_emplace(section.data());
    if (!added) return at->second;
    tables::Reader read(section);
    bool have = false, same = false;
    read(have);
    if (!have) return at->second;
    read(same);
    auto plain = std::make_shared<NormalisationAutomaton>();
    read(*plain);
    Shared withBar = plain;
    if (!same) {
        auto own = std::make_shared<NormalisationAutomaton>();
        read(*own);
        withBar = std::move(own);
    }
    at->second = {std::move(plain), std::move(withBar)};
    return at->second;
}

}  // namespace

void Normaliser::loaded(std::span<const NormalisationStep> steps, std::span<const unsigned char> automata) {
    literal_.assign(steps.begin(), steps.end());
    automataTables_ = automata;
}

std::vector<unsigned char> Normaliser::automataTables() const {
    tables::Writer write;
    const bool have = compile();
    write(have);
    if (have) {
        write(plain_ == withBar_, *plain_);
        if (plain_ != withBar_) write(*withBar_);
    }
    return std::move(write.bytes());
}

bool Normaliser::compile() const {
    if (compiled_.load(std::memory_order_acquire)) return plain_ != nullptr;
    std::call_once(compileOnce_, [this] {
        if (!wantAutomaton_) return;
        if (!automataTables_.empty()) {
            std::tie(plain_, withBar_) = loadAutomata(automataTables_);
            return;
        }
        std::vector<NormalisationAutomaton::Rewrite> all, plain;
        for (const Step& step : steps_) {
            all.push_back({step.findBytes, step.replaceBytes});
            if (step.when != NormalisationStep::LineHasBar) plain.push_back(all.back());
        }
        auto withBar = NormalisationAutomaton::compiled(all);
        auto plainOnes = isEmpty(barSteps_) ? withBar : NormalisationAutomaton::compiled(plain);
        if (withBar->empty() || plainOnes->empty()) return;
        withBar_ = std::move(withBar);
        plain_ = std::move(plainOnes);
    });
    compiled_.store(true, std::memory_order_release);
    return plain_ != nullptr;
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

// Applies steps that cannot interact (see the constructor) in one pass: at each place, left to
// right, the one whose find text starts there is replaced. Gives the group's steps that
// matched, as bits.
template <class Char>
unsigned Normaliser::applyGroup(const std::uint8_t* group, unsigned count, Buffer<Char>& line,
                                Buffer<Char>& scratch) const {
    auto findOf = [](const Step& step) -> std::basic_string_view<Char> { return step.find; };
    const Step* members[kGroupRoom];
    for (unsigned k = 0; k < count; ++k) members[k] = &steps_[group[k]];
    const std::size_t n = line.size;
    scratch.reserve(n * growth_ + kBlock);
    const Char* in = line.text();
    Char* out = scratch.text();
    std::size_t from = 0;   // the first character not yet copied or replaced
    std::size_t write = 0;  // where it goes
    unsigned matched = 0;
    auto replace = [&](std::size_t p, unsigned k) {
        const Step& step = *members[k];
        copyBlocks(out + write, in + from, p - from);
        write += p - from;
        copyBlocks(out + write, step.replaceWideBlocks.data(), step.replace.size());
        write += step.replace.size();
        from = p + step.find.size();
        matched |= 1u << k;
    };
    {
        // The low bytes the group's find texts start with, as a set.
        std::uint64_t firsts[4] = {0, 0, 0, 0};
        for (unsigned k = 0; k < count; ++k) {
            const unsigned c = static_cast<std::make_unsigned_t<Char>>(findOf(*members[k])[0]) & 0xFF;
            firsts[c >> 6] |= std::uint64_t{1} << (c & 63);
        }
        std::size_t p = 0;
        while (p < n) {
            const unsigned c = static_cast<std::make_unsigned_t<Char>>(in[p]) & 0xFF;
            bool replaced = false;
            if ((firsts[c >> 6] >> (c & 63)) & 1) {
                for (unsigned k = 0; k < count && !replaced; ++k) {
                    const auto find = findOf(*members[k]);
                    if (startsWith(in + p, find.data(), find.size())) {
                        replace(p, k);
                        replaced = true;
                    }
                }
            }
            p = replaced ? from : p + 1;
        }
    }
    if (matched == 0) return 0;
    copyBlocks(out + write, in + from, n - from);
    scratch.size = write + (n - from);
    scratch.pad();
    line.swap(scratch);
    return matched;
}

template <class Char>
void Normaliser::run(Buffer<Char>& line, Buffer<Char>& scratch, StepMask start) const {
    // The steps left, as two words kept in registers (steps 0-63 and 64-127).
    std::uint64_t low = start.bits[0], high = start.bits[1];
    // The steps a line without a bar can take; known once the bar is.
    std::uint64_t allowedLow = ~std::uint64_t{0}, allowedHigh = ~std::uint64_t{0};
    bool barKnown = isEmpty(barSteps_);
    auto lookForBar = [&] {
        barKnown = true;
        if (findChar(line.text(), line.size, Char('|')) == kNone) {
            allowedLow = ~barSteps_.bits[0];
            allowedHigh = ~barSteps_.bits[1];
            low &= allowedLow;
            high &= allowedHigh;
        }
    };
    // The bar is looked for on the text as it is when the first conditional step comes; when no
    // step before it reads or writes one, that is the text as it came.
    if (!barKnown && barFromInput_) lookForBar();
    auto first = [&]() -> unsigned { return low ? lowestBit(low) : 64 + lowestBit(high); };
    const StepMask* stops = stops_.data();
    std::uint8_t group[kMaxGroup];
    while (low | high) {
        unsigned i = first();
        if (!barKnown && i >= firstBarStep_) {
            lookForBar();
            continue;
        }
        // The longest run of the steps left, in order, that can share a pass (see stops_);
        // until the bar is known, a pass ends before the first conditional step.
        const unsigned end = barKnown ? kNormalisationStepLimit : static_cast<unsigned>(firstBarStep_);
        std::uint64_t stopLow = 0, stopHigh = 0;
        unsigned count = 0;
        for (;;) {
            if (i < 64) low &= low - 1;  // i is the first step left
            else high &= high - 1;
            group[count++] = static_cast<std::uint8_t>(i);
            stopLow |= stops[i].bits[0];
            stopHigh |= stops[i].bits[1];
            if (count == kMaxGroup || (low | high) == 0) break;
            i = first();
            const std::uint64_t word = i < 64 ? stopLow : stopHigh;
            if (((word >> (i & 63)) & 1) || i >= end) break;
        }
        const unsigned matched = applyGroup(group, count, line, scratch);
        for (unsigned k = 0; k < count; ++k) {
            low &= ~kills_[group[k]].bits[0];
            high &= ~kills_[group[k]].bits[1];
        }
        // A step may add one that came with it (its pair made does not mean its find text
        // made, which would have kept them apart): only the steps after the pass are added.
        std::uint64_t addedLow = 0, addedHigh = 0;
        for (unsigned bits = matched; bits; bits &= bits - 1) {
            const StepMask& adds = addsOnFire_[group[__builtin_ctz(bits)]];
            addedLow |= adds.bits[0];
            addedHigh |= adds.bits[1];
        }
        const unsigned last = group[count - 1];
        if (last < 64) {
            // Past the last step of the pass (none of the low word when it is step 63).
            addedLow &= ~((std::uint64_t{2} << last) - 1);
        } else {
            addedLow = 0;
            addedHigh &= ~((std::uint64_t{2} << (last - 64)) - 1);
        }
        low = (low | addedLow) & allowedLow;
        high = (high | addedHigh) & allowedHigh;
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
    static constexpr char kNothing[2] = {0, 0};
    if (line.empty()) return std::string_view(kNothing, 0);  // nothing to compile the steps for
    thread_local Buffer<char> buffer;
    if (compile()) {
        const auto bar = asciiWithBar(line);
        if (!bar) return std::nullopt;
        const NormalisationAutomaton& automaton = *bar ? *withBar_ : *plain_;
        buffer.reserve(automaton.room(line.size()));
        buffer.size = automaton.run(line.data(), line.size(), buffer.text());
        buffer.text()[buffer.size] = 0;
        return std::string_view(buffer.text(), buffer.size);
    }
    // Without the automaton the line goes the one other way, apply().
    return std::nullopt;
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
