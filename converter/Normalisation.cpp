#include "Normalisation.h"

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

// "L s" -> "L a s": the step form that runs of letters share.
bool isAppendVowelStep(const NormalisationStep& s) {
    return s.find.size() == 2 && s.replace.size() == 3 && s.replace[0] == s.find[0] &&
           s.replace[1] == u'a' && s.replace[2] == s.find[1] && s.find[0] < 128 &&
           s.find[1] < 128 && s.find[0] != u'a' && s.find[1] != u'a' && s.find[0] != s.find[1];
}

// Replaces every occurrence, left to right, without overlaps. Calls site(start) for each
// replacement, in the new text. Gives false when nothing matched.
template <class Site>
bool replaceAll(std::u16string& line, std::u16string& scratch, std::u16string_view find,
                std::u16string_view replace, Site&& site) {
    std::size_t pos = line.find(find);
    if (pos == std::u16string::npos) return false;
    if (replace.size() <= find.size()) {
        // Nothing grows: compact in place. The write position never passes the read position,
        // so the text still to be searched is untouched.
        std::size_t write = pos;
        std::size_t read = pos;
        while (pos != std::u16string::npos) {
            std::copy(line.begin() + read, line.begin() + pos, line.begin() + write);
            write += pos - read;
            site(write);
            std::copy(replace.begin(), replace.end(), line.begin() + write);
            write += replace.size();
            read = pos + find.size();
            pos = line.find(find, read);
        }
        std::copy(line.begin() + read, line.end(), line.begin() + write);
        line.resize(write + (line.size() - read));
        return true;
    }
    scratch.clear();
    std::size_t from = 0;
    do {
        scratch.append(line, from, pos - from);
        site(scratch.size());
        scratch.append(replace);
        from = pos + find.size();
        pos = line.find(find, from);
    } while (pos != std::u16string::npos);
    scratch.append(line, from, std::u16string::npos);
    line.swap(scratch);
    return true;
}

}  // namespace

Normaliser::Normaliser(std::span<const NormalisationStep> steps) {
    for (const auto& step : steps) {
        if (isAppendVowelStep(step) && !ops_.empty() && ops_.back().appendVowel &&
            ops_.back().when == step.when && ops_.back().separator == step.find[1] &&
            !ops_.back().letters.has(step.find[0])) {
            ops_.back().letters.add(step.find[0]);
            continue;
        }
        Op op;
        op.when = step.when;
        if (isAppendVowelStep(step)) {
            op.appendVowel = true;
            op.letters.add(step.find[0]);
            op.separator = step.find[1];
        } else {
            op.find = step.find;
            op.replace = step.replace;
            for (char16_t c : step.find) op.needs.add(c);
            for (std::size_t i = 0; i + 1 < step.find.size(); ++i) {
                op.pairSlots.push_back(PairFilter::slot(step.find[i], step.find[i + 1]));
            }
        }
        for (char16_t c : step.replace) op.adds.add(c);
        ops_.push_back(op);
    }
}

void Normaliser::apply(std::u16string& line) const {
    using View = std::u16string_view;
    thread_local std::u16string scratch;
    CharSet present;  // a superset of the ASCII characters in the line
    PairFilter pairs;  // a superset of the adjacent pairs in the line
    for (char16_t c : line) present.add(c);
    pairs.addRange(View(line), 0, line.size());
    int hasBar = -1;  // decided at the first conditional step, on the text as it then is
    for (const Op& op : ops_) {
        if (op.when == NormalisationStep::LineHasBar) {
            if (hasBar < 0) {
                hasBar = present.has(u'|') && line.find(u'|') != std::u16string::npos;
            }
            if (!hasBar) continue;
        }
        if (op.appendVowel) {
            const CharSet& letters = op.letters;
            if (!present.has(op.separator) || ((letters.bits[0] & present.bits[0]) == 0 &&
                                                (letters.bits[1] & present.bits[1]) == 0)) {
                continue;
            }
            std::size_t i = 0;
            const std::size_t n = line.size();
            while (i + 1 < n && !(line[i + 1] == op.separator && letters.has(line[i]))) ++i;
            if (i + 1 >= n) continue;
            scratch.assign(line, 0, i + 1);
            for (; i + 1 < n; ++i) {
                if (line[i + 1] == op.separator && letters.has(line[i])) {
                    scratch.push_back(u'a');
                    pairs.add(line[i], u'a');
                    pairs.add(u'a', op.separator);
                }
                scratch.push_back(line[i + 1]);
            }
            line.swap(scratch);
            present.add(u'a');
            continue;
        }
        if (!present.covers(op.needs) || !pairs.mayHold(op.pairSlots)) continue;
        const View find = op.find, replace = op.replace;
        std::size_t sites[8];
        std::size_t siteCount = 0, siteLength = op.replace.size();
        const bool changed = replaceAll(line, scratch, find, replace,
                                        [&](std::size_t start) {
                                            if (siteCount < 8) sites[siteCount] = start;
                                            ++siteCount;
                                        });
        if (!changed) continue;
        present.merge(op.adds);
        if (siteCount > 8) {
            pairs.addRange(View(line), 0, line.size());
        } else {
            for (std::size_t k = 0; k < siteCount; ++k) {
                const std::size_t from = sites[k] > 0 ? sites[k] - 1 : 0;
                pairs.addRange(View(line), from, sites[k] + siteLength + 1);
            }
        }
    }
}

void Normaliser::applyLiterally(std::span<const NormalisationStep> steps, std::u16string& line) {
    int hasBar = -1;
    for (const auto& step : steps) {
        if (step.when == NormalisationStep::LineHasBar) {
            if (hasBar < 0) hasBar = line.find(u'|') != std::u16string::npos;
            if (!hasBar) continue;
        }
        std::u16string scratch;
        replaceAll(line, scratch, step.find, step.replace, [](std::size_t) {});
    }
}

}  // namespace tamberlo
