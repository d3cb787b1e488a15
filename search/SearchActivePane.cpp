/*
 * Runs a search of the active document window with the settings kept in SearchState, and holds the
 * helpers that the Replace work shares. A search text with Odia is looked for in the Odia of the
 * whole input through OdiaTextMap, and the match is selected in the input and, through
 * selectOutputOf, in the output pane. Any other text is looked for in the pane that last had the
 * focus. SearchState keeps between calls where the last match began, so that a repeat steps one
 * character past it and does not find it again.
 */
#include "SearchActivePane.h"

#include <QTextBlock>
#include <QTextDocument>

#include "EngineText.h"
#include "OdiaSearch.h"
#include "SearchState.h"
#include "TextPane.h"
#include "UiServices.h"
#include "frmNotePad.h"

QString upperCasePerCharacter(const QString& text) {
    QString out = text;
    // Upper-cases in place, one character at a time, so the length never changes and a position in
    // the folded text is the same position in the original. A character whose upper case needs a
    // different number of code units is left as it is.
    char16_t* p = reinterpret_cast<char16_t*>(out.data());
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (QChar::isHighSurrogate(p[i]) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
            const char32_t upper = QChar::toUpper(QChar::surrogateToUcs4(p[i], p[i + 1]));
            if (QChar::requiresSurrogates(upper)) {
                p[i] = QChar::highSurrogate(upper);
                p[i + 1] = QChar::lowSurrogate(upper);
            }
            ++i;
            continue;
        }
        const char32_t upper = QChar::toUpper(static_cast<char32_t>(p[i]));
        if (!QChar::requiresSurrogates(upper)) p[i] = static_cast<char16_t>(upper);
    }
    return out;
}

namespace {

// A surrogate pair is one character: the steps of the search never land between its halves.
int characterAfter(const QString& text, int position) {
    if (position >= 0 && position + 1 < text.size() && text[position].isHighSurrogate() &&
        text[position + 1].isLowSurrogate()) {
        return position + 2;
    }
    return position + 1;
}

int characterBefore(const QString& text, int position) {
    if (position >= 2 && position <= text.size() && text[position - 1].isLowSurrogate() &&
        text[position - 2].isHighSurrogate()) {
        return position - 2;
    }
    return position - 1;
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

int findMatch(const QString& haystack, const QString& needle, int iStart, int direction) {
    // The result is 1-based, with 0 for no match: indexOf's -1 becomes 0.
    if (direction == 1) return static_cast<int>(haystack.indexOf(needle, iStart)) + 1;
    // Upwards the first candidate begins two characters before iStart (1-based iStart - 1).
    // A match must fit in the text whole.
    const int from = characterBefore(haystack, characterBefore(haystack, iStart));
    // Near the start there is no earlier candidate: iStart 1 gives from -1, and so no match.
    if (from < 0) return 0;
    return static_cast<int>(haystack.lastIndexOf(needle, from)) + 1;
}

QString shownSearchText(const QString& text) {
    constexpr int kMaxCharacters = 60;
    QString shown;
    int characters = 0;
    int i = 0;
    // At most 60 characters are shown, a surrogate pair counting as one; CR LF counts as two but
    // shows as a single space.
    while (i < text.size() && characters < kMaxCharacters) {
        const int next = characterAfter(text, i);
        if (text[i] == u'\r' && next < text.size() && text[next] == u'\n') {
            shown += QLatin1Char(' ');  // a line break, CR LF, is one space
            i = next + 1;
            characters += 2;
            continue;
        }
        shown += isLineBreak(text[i]) ? QString(QLatin1Char(' ')) : text.mid(i, next - i);
        i = next;
        ++characters;
    }
    if (i < text.size()) shown += QStringLiteral("...");
    return shown;
}

void tellNotFound(const QString& searchText, UiServices& ui, QWidget* messageParent) {
    ui.messageBox(messageParent,
                  QStringLiteral("Cannot find ") + QLatin1Char('"') + shownSearchText(searchText) + QLatin1Char('"'),
                  kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::None);
}

void selectOutputOf(frmNotePad& window, const OdiaTextMap& map, const TextSpan& roman) {
    TextPane* out = window.txtOutput;
    const int firstLine = map.lineOfRoman(roman.start);
    const int lastLine = map.lineOfRoman(roman.end());
    // Output line k is a space and the Odia of input line k, in the view's rendering.
    auto convert = [&window](const QString& part) {
        const std::u16string_view text = toU16View(part);
        return window.document().unicodeOutput() ? toQString(window.Converter().romanToUnicode(text))
                                      : toQString(window.Converter().romanToOdia(text));
    };
    auto outputPosition = [&](int line, int romanOffset) {
        const QTextBlock block = out->document()->findBlockByNumber(line);
        // A line past the output's last block maps to the output's end.
        if (!block.isValid()) return out->textLength();
        // mid(1) drops the line's leading space, and the + 1 below adds it back to the position.
        const QString shown = TextPane::lineText(block).mid(1);
        // From and to are equal, so only the start matters: where the conversion of the line's
        // beginning stops agreeing with the shown line.
        const TextSpan span = convertedSpan(map.romanLine(line), shown, romanOffset, romanOffset, convert);
        return out->toModelPosition(block.position()) + 1 + span.start;
    };
    const int start = outputPosition(firstLine, roman.start - map.romanLineStart(firstLine));
    const int end = outputPosition(lastLine, roman.end() - map.romanLineStart(lastLine));
    out->setSelection(start, std::max(0, end - start));
}

namespace {

void searchOdia(SearchState& state, frmNotePad& window, UiServices& ui, QWidget* messageParent) {
    TextPane* input = window.Text1;
    const OdiaTextMap map(window.Converter(), input->text());
    const int caret = input->selStart();
    // A repeat is a search right after the last one, with the caret still on its match; only an
    // Odia search leaves an Odia match start, and any other search sets it to -1.
    const bool repeat = !state.IsNewSearch && caret == state.LastMatchStart && state.LastOdiaMatchStart >= 0;
    QString needle = state.SearchText;
    QString haystack = map.odia();
    if (state.SearchMatchCase == 0) {
        needle = upperCasePerCharacter(needle);
        haystack = upperCasePerCharacter(haystack);
    }
    // A repeat steps past the last Odia match itself, so that the same match is not found again.
    const int iStart = repeat ? characterAfter(haystack, state.LastOdiaMatchStart) : map.odiaPosition(caret);
    const int iFound = findMatch(haystack, needle, iStart, state.SearchDirection);
    if (iFound != 0) {
        const TextSpan roman = map.romanSpan({iFound - 1, static_cast<int>(needle.size())});
        input->setSelection(roman.start, roman.length);
        selectOutputOf(window, map, roman);
        state.LastOdiaMatchStart = iFound - 1;
    } else {
        tellNotFound(state.SearchText, ui, messageParent);
    }
    // Recorded after the selection, so the next call can tell whether the caret stayed on this
    // match; with no match it is the caret as it was.
    state.LastMatchStart = input->selStart();
    state.IsNewSearch = false;
}

}  // namespace

void SearchActivePane(SearchState& state, frmNotePad* activeDocument, UiServices& ui,
                      QWidget* messageParent) {
    if (activeDocument && isOdiaText(state.SearchText)) {
        searchOdia(state, *activeDocument, ui, messageParent);
        return;
    }
    TextPane* pane = activeDocument ? activeDocument->lastFocusedPane() : nullptr;
    if (!pane) return;

    const int caret = pane->selStart();
    // A repeat starts one character past the caret, so the match just selected is not found again.
    const bool offset = !state.IsNewSearch && caret == state.LastMatchStart;

    QString needle = state.SearchText;
    QString haystack = pane->text();
    if (state.SearchMatchCase == 0) {
        needle = upperCasePerCharacter(needle);
        haystack = upperCasePerCharacter(haystack);
    }
    // The offset is one character, which a surrogate pair is.
    const int iStart = offset ? characterAfter(haystack, caret) : caret;

    const int iFound = findMatch(haystack, needle, iStart, state.SearchDirection);
    if (iFound != 0) {
        // Folding kept all lengths, so the needle's size is the match's length in the pane.
        pane->setSelection(iFound - 1, static_cast<int>(needle.size()));
    } else {
        tellNotFound(state.SearchText, ui, messageParent);
    }
    state.LastMatchStart = pane->selStart();
    // A plain search leaves no Odia match behind, so a following Odia search starts from the
    // caret.
    state.LastOdiaMatchStart = -1;
    state.IsNewSearch = false;
}
