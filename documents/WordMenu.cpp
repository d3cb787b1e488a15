/*
 * Adds word items to the context menus of the input pane Text1 and the output pane txtOutput. An
 * event filter on each pane and its viewport catches the context-menu request, builds Qt's
 * standard menu and finds the word under the click or the caret. That word comes from the spell
 * marks' words for its line, which pair each Odia output word with its Roman span in the input
 * line of the same number. Suggestions for the Roman word and, for a word the spell check flags,
 * an Add to My Words item go above the standard items. Choosing a suggestion replaces the Roman
 * span through WordSuggestions; choosing Add gives the Odia word to the suggestion source.
 */
#include "WordMenu.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>

#include "OdiaOutputPane.h"
#include "SpellMarks.h"
#include "WordSuggestionSource.h"
#include "WordSuggestions.h"
#include "frmNotePad.h"

namespace {

// A menu caption shows "&" as an access key; the words must show as they are.
QString literal(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

WordMenu::WordMenu(frmNotePad* window, WordSuggestions& suggestions, SpellMarks& marks, WordSuggestionSource& source,
                   QObject* parent)
    : QObject(parent), window_(window), suggestions_(suggestions), marks_(marks), source_(source) {
    // wordAt relies on line n of one pane matching line n of the other.
    for (TextPane* pane : {window_->Text1, window_->txtOutput}) {
        // A click's menu comes to the view; the keyboard's to the pane.
        pane->installEventFilter(this);
        pane->viewport()->installEventFilter(this);
    }
}

bool WordMenu::eventFilter(QObject* watched, QEvent* event) {
    // Every other event passes on untouched.
    if (event->type() != QEvent::ContextMenu) return false;
    TextPane* pane = nullptr;
    for (TextPane* p : {window_->Text1, window_->txtOutput}) {
        if (watched == p || watched == p->viewport()) pane = p;
    }
    if (!pane) return false;
    auto* request = static_cast<QContextMenuEvent*>(event);
    const bool atCaret = request->reason() == QContextMenuEvent::Keyboard;
    // An event on the pane carries pane coordinates and one on the viewport carries viewport
    // coordinates; both become viewport points for menuFor.
    const QPoint point = watched == pane ? pane->viewport()->mapFrom(pane, request->pos()) : request->pos();
    QMenu* menu = menuFor(pane, point, atCaret);
    // A keyboard request opens the menu under the caret, and a click opens it where the mouse is.
    const QPoint where =
        atCaret ? pane->viewport()->mapToGlobal(pane->cursorRect().bottomLeft()) : request->globalPos();
    menu->exec(where);
    // The menu is deleted once exec returns, and returning true keeps the pane from showing its
    // own menu as well.
    delete menu;
    return true;
}

QMenu* WordMenu::menuFor(TextPane* pane, QPoint viewportPoint, bool atCaret) {
    QMenu* menu = pane->createStandardContextMenu(viewportPoint);
    menu->setObjectName(QStringLiteral("WordMenu"));
    // Positions here are Qt document positions, which wordAt compares with block positions.
    int position = pane->textCursor().position();
    if (!atCaret) {
        // The output pane works out its own position for a point, while the input pane uses the
        // cursor at that point.
        position = pane == window_->txtOutput ? static_cast<OdiaOutputPane*>(pane)->positionAt(viewportPoint)
                                              : pane->cursorForPosition(viewportPoint).position();
    }
    addWordItems(menu, wordAt(pane, position));
    return menu;
}

WordMenu::Word WordMenu::wordAt(TextPane* pane, int position) const {
    Word word;
    const QTextBlock block = pane->document()->findBlock(position);
    if (!block.isValid()) return word;
    const int inBlock = position - block.position();
    const std::vector<OutputWord> words = marks_.wordsOfLine(block.blockNumber());
    // The input line with the same number holds the Roman words behind the output words.
    const QTextBlock input = window_->Text1->document()->findBlockByNumber(block.blockNumber());
    const QString line = TextPane::lineText(input);
    word.line = block.blockNumber();
    LineSpan roman;
    if (pane == window_->Text1) {
        roman = romanWordAt(line, inBlock);
        for (const OutputWord& w : words) {
            // The Odia word is the one whose Roman span equals the span under the position; when
            // several match, the last one wins.
            if (w.roman == roman && !roman.isEmpty()) word.odia = w.odia;
        }
    } else if (const OutputWord* w = outputWordAt(words, inBlock)) {
        roman = w->roman;
        word.odia = w->odia;
    }
    if (!roman.isEmpty()) {
        // lineText keeps each line's length, so the span's offsets plus the block's start are Qt
        // positions in Text1's document, the range that a suggestion replaces.
        word.romanStart = input.position() + roman.start;
        word.romanEnd = input.position() + roman.end;
        word.roman = line.mid(roman.start, roman.length());
    }
    return word;
}

void WordMenu::addWordItems(QMenu* menu, const Word& word) {
    // value(0) is null for an empty menu, and inserting before null appends.
    QAction* first = menu->actions().value(0);
    std::vector<QAction*> items;
    const tamberlo::suggest::Suggester* suggester = source_.suggester();
    // Suggestions edit the input, so none are offered while it is read-only.
    if (suggester && !word.roman.isEmpty() && !window_->Text1->isReadOnly()) {
        QFont odiaFont(window_->document().odiaFont());
        odiaFont.setPointSize(14);
        for (const tamberlo::suggest::Suggestion& s : suggester->suggest(word.roman.toStdU16String(), WordSuggestions::kEntries)) {
            // The Odia word, and its Roman spelling where a menu shows shortcuts.
            auto* item = new QAction(literal(QString::fromStdU16String(s.odia)) + QLatin1Char('\t') +
                                         literal(QString::fromStdU16String(s.roman)),
                                     menu);
            item->setFont(odiaFont);
            item->setData(QStringLiteral("suggestion"));
            // The span is copied into the lambda because `word` no longer exists when the item is
            // chosen.
            const int start = word.romanStart;
            const int end = word.romanEnd;
            connect(item, &QAction::triggered, this, [this, start, end, s] { suggestions_.replaceWord(start, end, s); });
            items.push_back(item);
        }
    }
    // flags is false while the spell check is off, so Add to My Words appears only for flagged
    // words.
    if (!word.odia.isEmpty() && marks_.flags(word.odia)) {
        auto* add = new QAction(QStringLiteral("&Add to My Words"), menu);
        add->setData(QStringLiteral("add"));
        const QString odia = word.odia;
        connect(add, &QAction::triggered, this, [this, odia] { source_.remember(odia.toStdU16String()); });
        items.push_back(add);
    }
    if (items.empty()) return;
    for (QAction* item : items) menu->insertAction(first, item);
    // A separator parts the new items from the standard ones.
    if (first) menu->insertSeparator(first);
}
