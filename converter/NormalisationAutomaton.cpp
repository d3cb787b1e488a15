#include "NormalisationAutomaton.h"

#include <algorithm>
#include <array>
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

    // Reads one byte in state q; appends what that writes.
    void read(std::uint8_t& q, char c, std::string& out) const {
        if (q == 0 && c != find[0]) {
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

__extension__ using Mask = unsigned __int128;  // a set of readers, by their place in the pipeline

Mask bit(std::size_t r) { return Mask{1} << r; }
Mask after(std::size_t r) { return r + 1 >= 128 ? Mask{0} : ~Mask{0} << (r + 1); }
std::size_t firstOf(Mask m) {
    const auto low = static_cast<std::uint64_t>(m);
    return low ? static_cast<std::size_t>(__builtin_ctzll(low))
               : 64 + static_cast<std::size_t>(__builtin_ctzll(static_cast<std::uint64_t>(m >> 64)));
}

// What every reader of the pipeline holds (how many bytes of its find text), and the set of
// those that hold any.
struct PipelineState {
    std::array<std::uint8_t, 128> held{};
    Mask holding = 0;
    void set(std::size_t r, std::uint8_t q) {
        held[r] = q;
        holding = q ? holding | bit(r) : holding & ~bit(r);
    }
    // The readers that hold bytes and how many, which tell the state apart.
    std::string key() const {
        std::string k;
        for (Mask m = holding; m; m &= m - 1) {
            const std::size_t r = firstOf(m);
            k.push_back(static_cast<char>(r));
            k.push_back(static_cast<char>(held[r]));
        }
        return k;
    }
};

// Works the pipeline through in init: a move, and what a state writes at the end of a line.
class Pipeline {
public:
    explicit Pipeline(std::vector<Reader> readers) : readers_(std::move(readers)) {
        for (std::size_t r = 0; r < readers_.size(); ++r) {
            startsWith_[static_cast<unsigned char>(readers_[r].find[0])] |= bit(r);
        }
    }
    PipelineState start() const { return PipelineState{}; }

    // Reads one byte into the state; gives what comes out of the last reader.
    std::string move(PipelineState& state, char c) {
        std::string text(1, c);
        pass(state, 0, text);
        settle(state, text);
        return text;
    }

    // What comes out at the end of the line: each reader gives up what it holds to the
    // readers after it.
    std::string ending(PipelineState state) {
        std::string text, held;
        while (state.holding) {
            const std::size_t r = firstOf(state.holding);
            held.assign(readers_[r].find.substr(0, static_cast<std::uint8_t>(state.held[r])));
            state.set(r, 0);
            pass(state, r + 1, held);
            text += held;
        }
        return text;
    }

private:
    Mask startsOf(std::string_view text) const {
        Mask m = 0;
        for (char c : text) m |= startsWith_[static_cast<unsigned char>(c)];
        return m;
    }

    // Bytes written into the readers from `first` on; they come out as text. Only a reader
    // that holds bytes or meets one its find text starts with does anything.
    void pass(PipelineState& state, std::size_t first, std::string& text) {
        const Mask from = first == 0 ? ~Mask{0} : after(first - 1);
        for (Mask todo = (state.holding | startsOf(text)) & from; todo && !text.empty();) {
            const std::size_t r = firstOf(todo);
            auto q = static_cast<std::uint8_t>(state.held[r]);
            passing_.clear();
            for (char c : text) readers_[r].read(q, c, passing_);
            state.set(r, q);
            text.swap(passing_);
            todo = (state.holding | startsOf(text)) & after(r);
        }
    }

    // A reader whose next byte cannot go on with what it holds gives up the part of it that no
    // such byte can keep, now: that byte can only come from what the nearest reader before it
    // that holds bytes gives up first (its find text's first byte, or its replacement's), as
    // the readers between may turn it into; and it does not matter when the bytes go, as each
    // reader keeps their order. Without this the state would tell apart every way a few bytes
    // can wait in different readers. One pass suffices: what a reader gives up changes only
    // the readers after it.
    void settle(PipelineState& state, std::string& out) {
        std::bitset<256> next;  // the bytes that may come next, when known
        Mask nextStarts = 0;    // the readers whose find text starts with one of them
        bool known = false;
        auto mayCome = [&](char c) {
            next.set(static_cast<unsigned char>(c));
            nextStarts |= startsWith_[static_cast<unsigned char>(c)];
        };
        for (Mask todo = state.holding; todo;) {
            const std::size_t r = firstOf(todo);
            const Reader& reader = readers_[r];
            auto q = static_cast<std::uint8_t>(state.held[r]);
            while (known && q > 0 && !next[static_cast<unsigned char>(reader.find[q])]) {
                // The shortest start of the find text left at the end of what it holds.
                std::size_t from = 1;
                while (reader.find.substr(from, q - from) != reader.find.substr(0, q - from)) ++from;
                std::string released(reader.find.substr(0, from));
                q = static_cast<std::uint8_t>(q - from);
                state.set(r, q);
                pass(state, r + 1, released);
                out += released;
            }
            if (q > 0) {
                next.reset();
                nextStarts = 0;
                known = !reader.replace.empty();
                mayCome(reader.find[0]);
                if (known) mayCome(reader.replace[0]);
            } else if (known && next[static_cast<unsigned char>(reader.find[0])]) {
                // Holding nothing, it may hold or replace the byte that comes.
                known = !reader.replace.empty();
                if (known) mayCome(reader.replace[0]);
            }
            todo = (state.holding | (known ? nextStarts : Mask{0})) & after(r);
        }
    }

    std::vector<Reader> readers_;
    Mask startsWith_[256] = {};
    std::string passing_;
};

}  // namespace

bool NormalisationAutomaton::build(const std::vector<Rewrite>& rewrites) {
    *this = NormalisationAutomaton();
    std::vector<Reader> readers;
    bool found[128] = {};
    for (const Rewrite& r : rewrites) {
        if (r.find.empty()) continue;
        if (r.find.size() > 255 || readers.size() == 128) return false;
        Reader reader;
        reader.find = r.find;
        reader.replace = r.replace;
        readers.push_back(reader);
        for (char c : r.find) {
            if (static_cast<unsigned char>(c) < 128) found[static_cast<unsigned char>(c)] = true;
        }
    }
    Pipeline pipeline(std::move(readers));

    std::vector<Move>& moves = moves_.building();
    std::vector<std::uint32_t>& ends = ends_.building();
    std::vector<char>& texts = texts_.building();
    // The texts moves write: every single byte first, as most write one byte or none; longer
    // ones after them as they come.
    texts.resize(256);
    for (unsigned b = 0; b < 256; ++b) texts[b] = static_cast<char>(b);
    auto addText = [&](std::string_view text) -> std::uint32_t {
        std::size_t at = 0;
        if (text.size() == 1) {
            at = static_cast<unsigned char>(text[0]);
        } else if (text.size() > 1) {
            at = texts.size();
            texts.insert(texts.end(), text.begin(), text.end());
        }
        return (static_cast<std::uint32_t>(at) << kOffsetShift) | static_cast<std::uint32_t>(text.size());
    };
    auto moveOf = [](std::string_view text, std::uint32_t written, std::uint32_t next) {
        Move m{{}, written, next};
        std::memcpy(m.text, text.data(), std::min(text.size(), kInPlace));
        return m;
    };
    std::unordered_map<std::string, std::uint32_t> ids;
    std::vector<PipelineState> states;
    auto idOf = [&](const PipelineState& state) -> std::uint32_t {
        auto [it, added] = ids.try_emplace(state.key(), static_cast<std::uint32_t>(states.size()));
        if (added) states.push_back(state);
        return it->second;
    };
    auto fail = [this] {
        *this = NormalisationAutomaton();
        return false;
    };
    idOf(pipeline.start());
    for (std::size_t s = 0; s < states.size(); ++s) {
        if (states.size() > kMostStates || texts.size() > kMostTextBytes) return fail();
        std::string end = pipeline.ending(states[s]);
        if (end.size() + 1 > kLengthMask) return fail();
        ends.push_back(addText(end));
        mostAtEnd_ = std::max(mostAtEnd_, end.size());
        for (unsigned c = 0; c < 128; ++c) {
            if (!found[c]) {
                // A byte no find text holds takes every reader back to its start.
                end.push_back(static_cast<char>(c));
                moves.push_back(moveOf(end, addText(end), 0));
                end.pop_back();
                mostPerCharacter_ = std::max(mostPerCharacter_, end.size() + 1);
                continue;
            }
            PipelineState state = states[s];
            const std::string text = pipeline.move(state, static_cast<char>(c));
            if (text.size() > kLengthMask) return fail();
            moves.push_back(moveOf(text, addText(text), idOf(state)));
            mostPerCharacter_ = std::max(mostPerCharacter_, text.size());
        }
    }
    // The character to split lines after: a space, if it takes every state to the start (as
    // with the real steps), else any that does.
    auto restarts = [&](unsigned c) {
        for (std::size_t s = 0; s < states.size(); ++s) {
            if (moves[s * 128 + c].next != 0) return false;
        }
        return true;
    };
    splitAfter_ = -1;
    for (unsigned c = 0; c < 128 && splitAfter_ != ' '; ++c) {
        if (restarts(c) && (splitAfter_ < 0 || c == ' ')) splitAfter_ = static_cast<int>(c);
    }
    // The next state as the place of its first move.
    for (Move& m : moves) m.next *= 128 * sizeof(Move);
    texts.resize(texts.size() + kBlock, '\0');
    moves_.seal();
    ends_.seal();
    texts_.seal();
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
