/*
 * Finds and replaces in a document's input pane. A plain search text is matched in the input
 * itself, while one holding Odia is matched in the Odia the input converts to, through
 * OdiaTextMap, and each match is taken back to the Roman span that gives it. Replace All edits
 * from the last match back to the first.
 */
#include "ReplaceInInput.h"

#include <QTextCursor>

#include "SearchActivePane.h"
#include "TextPane.h"
#include "frmNotePad.h"

std::optional<TextSpan> findInInput(frmNotePad& window, const QString& needle, bool matchCase, int from) {
    if (needle.isEmpty()) return std::nullopt;
    const QString text = window.Text1->text();
    if (!isOdiaText(needle)) {
        const qsizetype at =
            text.indexOf(needle, from, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
        if (at < 0) return std::nullopt;
        return TextSpan{static_cast<int>(at), static_cast<int>(needle.size())};
    }
    const OdiaTextMap map(window.Converter(), text);
    const QString haystack = matchCase ? map.odia() : upperCasePerCharacter(map.odia());
    const QString n = matchCase ? needle : upperCasePerCharacter(needle);
    // The search begins where the Odia of the input before `from` ends.
    const qsizetype at = haystack.indexOf(n, map.odiaPosition(from));
    if (at < 0) return std::nullopt;
    // The needle is upper-cased character by character, keeping its length, so its size is the
    // match's length in the Odia.
    const TextSpan roman = map.romanSpan({static_cast<int>(at), static_cast<int>(n.size())});
    // A match that begins in the Odia of the text before `from` is not after it.
    if (roman.start < from) return std::nullopt;
    return roman;
}

void selectMatch(frmNotePad& window, const TextSpan& match) {
    window.Text1->setSelection(match.start, match.length);
    const OdiaTextMap map(window.Converter(), window.Text1->text());
    selectOutputOf(window, map, match);
}

int replaceAllInInput(frmNotePad& window, const QString& needle, const QString& replacement, bool matchCase) {
    const QString text = window.Text1->text();
    std::vector<TextSpan> spans;
    if (isOdiaText(needle)) {
        const OdiaTextMap map(window.Converter(), text);
        for (const TextSpan& odia : allMatches(map.odia(), needle, matchCase)) {
            const TextSpan roman = map.romanSpan(odia);
            // Two matches in the Odia of one Roman span are one replacement.
            if (!spans.empty() && roman.start < spans.back().end()) continue;
            spans.push_back(roman);
        }
    } else {
        // Plain matches come from allMatches, which never overlap, so they need no merging.
        spans = allMatches(text, needle, matchCase);
    }
    if (spans.empty()) return 0;
    TextPane* input = window.Text1;
    // One edit block: a single Undo takes every replacement back.
    QTextCursor block(input->document());
    block.beginEditBlock();
    // Back to front, so each replacement leaves the positions of the spans still to do unchanged;
    // front to back, a replacement of another length would shift them.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        input->setSelection(it->start, it->length);
        input->setSelectedText(replacement);
    }
    block.endEditBlock();
    window.FollowCaret();
    return static_cast<int>(spans.size());
}
