#include "NormalisationAutomaton.h"

#include <bitset>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_map>

namespace tamberlo {

namespace {

constexpr std::size_t kMostStates = 4096;
constexpr std::size_t kMostTextBytes = std::size_t{1} << 22;

// One rewrite as a reader of the line: the start of its find text it holds (state q means the
// first q bytes), and what it writes as it reads.
struct Reader {
    std::string_view find, replace;
    bool firsts[256] = {};  // only find[0]: a byte that can start the find text

    // Reads one byte in state q; appends what that writes.
    void read(std::uint8_t& q, char c, std::string& out) const {
        if (q == 0 && !firsts[static_cast<unsigned char>(c)]) {
            out.push_back(c);
            return;
        }
        if (find[q] == c) {
            if (++q == find.size()) {
                out.append(replace);
                q = 0;
            }
            return;
        }
        // What is held and the byte: the earliest place a find text can still start decides
        // what goes out now and what is held.
        char held[256];
        std::memcpy(held, find.data(), q);
        held[q] = c;
        const std::size_t n = q + std::size_t{1};
        std::size_t from = 1;
        while (from < n && std::string_view(held + from, n - from) != find.substr(0, n - from)) ++from;
        out.append(held, from);
        q = static_cast<std::uint8_t>(n - from);
    }
};

}  // namespace

bool NormalisationAutomaton::build(const std::vector<Rewrite>& rewrites) {
    *this = NormalisationAutomaton();
    std::vector<Reader> readers;
    bool found[128] = {};
    for (const Rewrite& r : rewrites) {
        if (r.find.empty()) continue;
        if (r.find.size() > 255) return false;
        Reader reader;
        reader.find = r.find;
        reader.replace = r.replace;
        reader.firsts[static_cast<unsigned char>(r.find[0])] = true;
        readers.push_back(reader);
        for (char c : r.find) {
            if (static_cast<unsigned char>(c) < 128) found[static_cast<unsigned char>(c)] = true;
        }
    }
    // Bytes written into the readers from `first` on, in state; they come out as text. A
    // reader that holds nothing and meets no byte its find text starts with lets them by.
    std::string passing;
    auto pass = [&](std::string& state, std::size_t first, std::string& text) {
        for (std::size_t r = first; r < readers.size() && !text.empty(); ++r) {
            auto q = static_cast<std::uint8_t>(state[r]);
            if (q == 0) {
                const char first = readers[r].find[0];
                bool starts = false;
                for (char c : text) starts |= c == first;
                if (!starts) continue;
            }
            passing.clear();
            for (char c : text) readers[r].read(q, c, passing);
            state[r] = static_cast<char>(q);
            text.swap(passing);
        }
    };
    // Class 0 holds the characters no find text holds; every other character is a class.
    std::vector<char> members{0};
    for (unsigned c = 0; c < 128; ++c) {
        if (!found[c]) continue;
        classOf_[c] = static_cast<std::uint8_t>(members.size());
        members.push_back(static_cast<char>(c));
    }
    classCount_ = static_cast<std::uint32_t>(members.size());

    std::unordered_map<std::string, std::uint32_t> textAt;
    auto addText = [&](const std::string& text, bool echo) -> std::uint32_t {
        auto [it, added] = textAt.try_emplace(text, static_cast<std::uint32_t>(texts_.size()));
        if (added) texts_.insert(texts_.end(), text.begin(), text.end());
        return (it->second << kOffsetShift) | (echo ? 1u << kEchoShift : 0u) |
               static_cast<std::uint32_t>(text.size());
    };
    // What the readers in a state write at the end of the line: each gives up what it holds to
    // the readers after it.
    auto ending = [&](std::string state) {
        std::string text, held;
        for (std::size_t r = 0; r < readers.size(); ++r) {
            const auto q = static_cast<std::uint8_t>(state[r]);
            if (q == 0) continue;
            held.assign(readers[r].find.substr(0, q));
            state[r] = 0;
            pass(state, r + 1, held);
            text += held;
        }
        return text;
    };

    // A reader whose next byte cannot go on with what it holds gives up the part of it that
    // no such byte can keep, now: that byte can only come from what a reader before it holds,
    // and it does not matter when the bytes go, as each reader keeps their order. Without
    // this the state would tell apart every way a few bytes can wait in different readers.
    auto settle = [&](std::string& state, std::string& out) {
        // One pass suffices: what a reader gives up changes only the readers after it.
        std::bitset<256> firstAt;
        {
            std::size_t holder = SIZE_MAX;  // the nearest reader before r that holds bytes
            for (std::size_t r = 0; r < readers.size(); ++r) {
                const Reader& reader = readers[r];
                auto q = static_cast<std::uint8_t>(state[r]);
                while (holder != SIZE_MAX && q > 0 &&
                       !firstAt[static_cast<unsigned char>(reader.find[q])]) {
                    // The shortest start of the find text left at the end of what it holds.
                    std::size_t from = 1;
                    while (reader.find.substr(from, q - from) != reader.find.substr(0, q - from)) ++from;
                    std::string released(reader.find.substr(0, from));
                    q = static_cast<std::uint8_t>(q - from);
                    pass(state, r + 1, released);
                    out += released;
                }
                state[r] = static_cast<char>(q);
                if (q == 0) {
                    // Holding nothing (now), it may hold or replace the first byte that comes.
                    if (holder != SIZE_MAX && firstAt[static_cast<unsigned char>(reader.find[0])]) {
                        if (reader.replace.empty()) holder = SIZE_MAX;
                        else firstAt[static_cast<unsigned char>(reader.replace[0])] = true;
                    }
                } else {
                    holder = r;
                    firstAt.reset();
                    firstAt[static_cast<unsigned char>(reader.find[0])] = true;
                    if (reader.replace.empty()) holder = SIZE_MAX;
                    else firstAt[static_cast<unsigned char>(reader.replace[0])] = true;
                }
            }
        }
    };

    std::unordered_map<std::string, std::uint32_t> ids;
    std::vector<std::string> states;
    auto idOf = [&](const std::string& state) -> std::uint32_t {
        auto [it, added] = ids.try_emplace(state, static_cast<std::uint32_t>(states.size()));
        if (added) states.push_back(state);
        return it->second;
    };
    idOf(std::string(readers.size(), '\0'));
    std::string text;
    for (std::size_t s = 0; s < states.size(); ++s) {
        if (states.size() > kMostStates || texts_.size() > kMostTextBytes) {
            *this = NormalisationAutomaton();
            return false;
        }
        const std::string end = ending(states[s]);
        if (end.size() > kLengthMask) {
            *this = NormalisationAutomaton();
            return false;
        }
        ends_.push_back(addText(end, false));
        mostAtEnd_ = std::max(mostAtEnd_, end.size());
        for (std::uint32_t k = 0; k < classCount_; ++k) {
            std::uint32_t to = 0;
            std::uint32_t out;
            std::size_t length;
            if (k == 0) {
                out = addText(end, true);  // back to the start, then the character itself
                length = end.size() + 1;
            } else {
                std::string state = states[s];
                text.assign(1, members[k]);
                pass(state, 0, text);
                settle(state, text);
                if (text.size() > kLengthMask) {
                    *this = NormalisationAutomaton();
                    return false;
                }
                to = idOf(state);
                out = addText(text, false);
                length = text.size();
            }
            moves_.push_back(Move{to, out});
            mostPerCharacter_ = std::max(mostPerCharacter_, length);
        }
    }
    // The next state as the place of its first move.
    for (Move& m : moves_) m.next *= classCount_;
    texts_.resize(texts_.size() + 2 * kBlock, '\0');
    return true;
}

std::shared_ptr<const NormalisationAutomaton> NormalisationAutomaton::compiled(
    const std::vector<Rewrite>& rewrites) {
    std::string key;
    for (const Rewrite& r : rewrites) {
        for (const std::string* text : {&r.find, &r.replace}) {
            key += std::to_string(text->size());
            key += ':';
            key += *text;
        }
    }
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<const NormalisationAutomaton>> built;
    // The lists used last stay compiled when no one uses them for a while (the last window
    // closed, a new one about to open).
    static std::deque<std::shared_ptr<const NormalisationAutomaton>> kept;
    constexpr std::size_t kKept = 4;
    const std::lock_guard lock(mutex);
    std::erase_if(built, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<const NormalisationAutomaton> automaton = built[key].lock();
    if (!automaton) {
        auto made = std::make_shared<NormalisationAutomaton>();
        made->build(rewrites);
        automaton = std::move(made);
        built[key] = automaton;
    }
    std::erase(kept, automaton);
    kept.push_front(automaton);
    if (kept.size() > kKept) kept.pop_back();
    return automaton;
}

}  // namespace tamberlo
