/*
 * Reads a user's word list from UTF-8 text, keeps every line so that writing it back loses
 * nothing, and indexes the words by their normalised form and by loose key. fromText splits the
 * text on LF, drops a UTF-8 byte order mark, and decodes and normalises each line that is not
 * blank or a note; a line that yields no word keeps its raw text instead. add and remove change
 * lines_ and then call index(), which rebuilds both indexes from scratch, because the indexes hold
 * positions in lines_ that shift whenever a line is erased.
 */
#include "UserWords.h"

#include "LexiconBuilder.h"
#include "TextDecoding.h"

namespace tamberlo::suggest {

namespace {

// Only spaces, tabs and CR are trimmed, so a CRLF line loses its CR before it is decoded.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

UserWords UserWords::fromText(std::string_view utf8, std::size_t* unusable) {
    UserWords list;
    std::size_t bad = 0;
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        const std::string_view raw = utf8.substr(0, end);
        // With no LF left, end is npos: substr takes the whole rest and it is all consumed, ending
        // the loop; a final LF adds no empty line.
        utf8.remove_prefix(end == std::string_view::npos ? utf8.size() : end + 1);
        Line line;
        const std::string_view t = trimmed(raw);
        if (const auto decoded = decodeUtf8(t); decoded && !t.empty() && !t.starts_with('#')) {
            line.word = normaliseOdiaWord(*decoded);
        }
        if (line.word.empty()) {
            // Only lines that were neither blank nor notes, yet failed to decode or normalise,
            // count as unusable; the kept text is the raw, untrimmed line less one trailing CR.
            if (!t.empty() && !t.starts_with('#')) ++bad;
            line.text = std::string(raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw);
        } else if (list.byWord_.contains(line.word)) {
            // The duplicate line is dropped entirely, not kept as text, so text() writes the word
            // once.
            continue;  // a word listed twice is kept once
        }
        list.lines_.push_back(std::move(line));
        // byWord_ is filled while reading so that later duplicates are caught; index() rebuilds it
        // anyway.
        if (!list.lines_.back().word.empty()) list.byWord_.emplace(list.lines_.back().word, list.lines_.size() - 1);
    }
    if (unusable) *unusable = bad;
    list.index();
    return list;
}

std::string UserWords::text() const {
    std::string out;
    for (const Line& l : lines_) {
        // Words are written in their normalised form, and each line ends in LF, so CRLF lines come
        // back as LF.
        out += l.word.empty() ? l.text : encodeUtf8(l.word);
        out += '\n';
    }
    return out;
}

bool UserWords::add(std::u16string_view odia) {
    std::u16string w = normaliseOdiaWord(odia);
    if (w.empty() || byWord_.contains(w)) return false;
    lines_.push_back({std::string(), std::move(w)});
    index();
    return true;
}

bool UserWords::remove(std::u16string_view odia) {
    const auto it = byWord_.find(normaliseOdiaWord(odia));
    if (it == byWord_.end()) return false;
    // The position stored in byWord_ is used directly; index() must follow, since every later
    // line's position drops by one.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->second));
    index();
    return true;
}

bool UserWords::contains(std::u16string_view odia) const {
    // The word as given is tried first, so normalising is only needed when it is not already
    // stored in that form.
    return byWord_.contains(odia) || byWord_.contains(normaliseOdiaWord(odia));
}

std::vector<std::u16string> UserWords::words() const {
    std::vector<std::u16string> out;
    for (const Line& l : lines_) {
        if (!l.word.empty()) out.push_back(l.word);
    }
    return out;
}

std::vector<std::u16string_view> UserWords::withKey(KeyStrength strength, std::string_view key) const {
    const auto& keys = keys_[static_cast<int>(strength)];
    std::vector<std::u16string_view> out;
    const auto [first, last] = keys.equal_range(key);
    // The views point into lines_ and last only until the next add or remove.
    for (auto it = first; it != last; ++it) out.push_back(lines_[it->second].word);
    return out;
}

void UserWords::index() {
    byWord_.clear();
    for (auto& keys : keys_) keys.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::u16string& w = lines_[i].word;
        if (w.empty()) continue;
        byWord_.emplace(w, i);
        for (KeyStrength s : kKeyStrengths) {
            for (std::string& k : odiaKeys(w, s)) keys_[static_cast<int>(s)].emplace(std::move(k), i);
        }
    }
}

}  // namespace tamberlo::suggest
