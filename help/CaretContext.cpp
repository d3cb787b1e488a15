#include "CaretContext.h"

#include <QTextBlock>
#include <QTextDocument>

#include "TextPane.h"

QString lineBeforeCaret(const TextPane& pane, int maxChars) {
    const QTextCursor cursor = pane.textCursor();
    if (cursor.hasSelection()) return {};
    // Character by character: the block's whole text would be copied for every keystroke.
    const int caret = cursor.position();
    const int from = std::max(cursor.block().position(), caret - maxChars);
    const QTextDocument* doc = pane.document();
    QString before;
    before.reserve(caret - from);
    for (int i = from; i < caret; ++i) before += doc->characterAt(i);
    return before;
}
