#include "SearchActivePane.h"

#include "SearchState.h"
#include "TextPane.h"
#include "UiServices.h"
#include "frmNotePad.h"

QString upperCasePerCharacter(const QString& text) {
    QString out = text;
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

int findMatch(const QString& haystack, const QString& needle, int iStart, int direction) {
    if (direction == 1) return static_cast<int>(haystack.indexOf(needle, iStart)) + 1;
    // Upwards, 1-based iStart - 1 is 0-based iStart - 2. A match must fit in the text whole.
    if (iStart - 1 < 1) return 0;
    return static_cast<int>(haystack.lastIndexOf(needle, iStart - 2)) + 1;
}

void SearchActivePane(SearchState& state, frmNotePad* activeDocument, UiServices& ui,
                      QWidget* messageParent) {
    TextPane* pane = activeDocument ? activeDocument->focusedPane() : nullptr;
    if (!pane) return;

    const int caret = pane->selStart();
    const int offset = (!state.IsNewSearch && caret == state.LastMatchStart) ? 1 : 0;
    const int iStart = caret + offset;

    QString needle = state.SearchText;
    QString haystack = pane->text();
    if (state.SearchMatchCase == 0) {
        needle = upperCasePerCharacter(needle);
        haystack = upperCasePerCharacter(haystack);
    }

    const int iFound = findMatch(haystack, needle, iStart, state.SearchDirection);
    if (iFound != 0) {
        pane->setSelection(iFound - 1, static_cast<int>(needle.size()));
    } else {
        ui.messageBox(messageParent,
                      QStringLiteral("Cannot find ") + QLatin1Char('"') + state.SearchText + QLatin1Char('"'),
                      kAppTitle, UiServices::Buttons::Ok, UiServices::Icon::None);
    }
    state.LastMatchStart = pane->selStart();
    state.IsNewSearch = false;
}
