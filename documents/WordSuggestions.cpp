#include "WordSuggestions.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "RomanWords.h"
#include "TextPane.h"
#include "WordSuggestionSource.h"

namespace {

// The shortest word that gets a list: one letter gives too many words to be of use.
constexpr int kShortestWord = 2;

QString rowText(int number, const tamberlo::suggest::Suggestion& s) {
    return QStringLiteral("<span style=\"color:#666\">%1</span>&nbsp;&nbsp;"
                          "<span style=\"font-family:'Lohit Odia'; font-size:16pt\">%2</span>&nbsp;&nbsp;"
                          "<span style=\"font-size:8pt; color:#555\">%3</span>")
        .arg(number)
        .arg(QString::fromStdU16String(s.odia).toHtmlEscaped(), QString::fromStdU16String(s.roman).toHtmlEscaped());
}

}  // namespace

WordSuggestions::WordSuggestions(TextPane* pane, WordSuggestionSource& source, QObject* parent)
    : QObject(parent), pane_(pane), source_(source) {
    // A window of its own that never takes the focus, so that typing goes on in the pane.
    list_ = new QFrame(pane, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    list_->setAttribute(Qt::WA_ShowWithoutActivating);
    list_->setFrameShape(QFrame::Box);
    list_->setAutoFillBackground(true);
    list_->setObjectName(QStringLiteral("WordSuggestionList"));
    auto* layout = new QVBoxLayout(list_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    for (int i = 0; i < kEntries; ++i) {
        auto* row = new QLabel(list_);
        row->setTextFormat(Qt::RichText);
        row->setMargin(3);
        row->setAutoFillBackground(true);
        row->installEventFilter(this);
        layout->addWidget(row);
        rows_.push_back(row);
    }
    list_->hide();
    pane_->installEventFilter(this);
    connect(pane_, &QPlainTextEdit::textChanged, this, [this] {
        if (replacing_) return;
        if (typing_ && asYouType_) {
            refresh();
        } else {
            hide();
        }
    });
    connect(pane_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (!replacing_ && !typing_ && isShown()) hide();
    });
}

WordSuggestions::~WordSuggestions() = default;

void WordSuggestions::setAsYouType(bool on) {
    asYouType_ = on;
    if (!on) hide();
}

bool WordSuggestions::isShown() const { return list_->isVisible(); }

int WordSuggestions::wordStart() const {
    const QTextCursor cursor = pane_->textCursor();
    if (cursor.hasSelection()) return -1;
    const LineSpan word = romanWordEndingAt(cursor.block().text(), cursor.positionInBlock());
    if (word.length() < kShortestWord) return -1;
    return cursor.block().position() + word.start;
}

void WordSuggestions::refresh() {
    const tamberlo::suggest::Suggester* suggester = source_.suggester();
    wordStart_ = suggester ? wordStart() : -1;
    if (wordStart_ < 0) {
        hide();
        return;
    }
    wordEnd_ = pane_->textCursor().position();
    suggestForWord(*suggester);
}

void WordSuggestions::suggestForWord(const tamberlo::suggest::Suggester& suggester) {
    // A word never crosses a line: its own line is enough, not the whole text on every keystroke.
    const QTextBlock block = pane_->document()->findBlock(wordStart_);
    const QString word = block.text().mid(wordStart_ - block.position(), wordEnd_ - wordStart_);
    entries_ = suggester.suggest(word.toStdU16String(), kEntries);
    if (entries_.empty()) {
        hide();
        return;
    }
    show();
}

void WordSuggestions::showForWordAtCaret() {
    const tamberlo::suggest::Suggester* suggester = source_.suggester();
    const QTextCursor cursor = pane_->textCursor();
    if (!suggester || cursor.hasSelection()) return;
    const LineSpan word = romanWordAt(cursor.block().text(), cursor.positionInBlock());
    if (word.isEmpty()) return;
    wordStart_ = cursor.block().position() + word.start;
    wordEnd_ = cursor.block().position() + word.end;
    suggestForWord(*suggester);
}

void WordSuggestions::show() {
    for (int i = 0; i < kEntries; ++i) {
        const bool used = i < static_cast<int>(entries_.size());
        rows_[static_cast<std::size_t>(i)]->setVisible(used);
        if (used) rows_[static_cast<std::size_t>(i)]->setText(rowText(i + 1, entries_[static_cast<std::size_t>(i)]));
    }
    highlight(0);
    list_->adjustSize();
    // Under the word, at its first letter.
    QTextCursor at = pane_->textCursor();
    at.setPosition(wordStart_);
    const QRect word = pane_->cursorRect(at);
    list_->move(pane_->viewport()->mapToGlobal(word.bottomLeft() + QPoint(0, 2)));
    list_->show();
    list_->raise();
}

void WordSuggestions::highlight(int index) {
    highlighted_ = index;
    for (int i = 0; i < kEntries; ++i) {
        QLabel* row = rows_[static_cast<std::size_t>(i)];
        QPalette p = row->palette();
        p.setColor(QPalette::Window, i == index ? QColor(0xCC, 0xE4, 0xFF) : list_->palette().color(QPalette::Base));
        row->setPalette(p);
    }
}

void WordSuggestions::hide() {
    list_->hide();
    entries_.clear();
}

void WordSuggestions::accept(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size()) || wordStart_ < 0) return;
    const tamberlo::suggest::Suggestion chosen = entries_[static_cast<std::size_t>(index)];
    replaceWord(wordStart_, wordEnd_, chosen);
    hide();
}

void WordSuggestions::replaceWord(int start, int end, const tamberlo::suggest::Suggestion& chosen) {
    QTextCursor cursor = pane_->textCursor();
    replacing_ = true;
    // One edit block: one Undo gives back what was typed.
    cursor.beginEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(QString::fromStdU16String(chosen.roman));
    cursor.endEditBlock();
    pane_->setTextCursor(cursor);
    replacing_ = false;
    source_.remember(chosen.odia);
}

bool WordSuggestions::eventFilter(QObject* watched, QEvent* event) {
    if (watched != pane_) {
        // A click on an entry accepts it.
        if (event->type() == QEvent::MouseButtonPress) {
            for (int i = 0; i < kEntries; ++i) {
                if (watched == rows_[static_cast<std::size_t>(i)]) {
                    accept(i);
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusOut) {
        hide();
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Space asks for the list of the word at the caret.
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::ControlModifier) {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
        } else {
            showForWordAtCaret();
        }
        return event->type() != QEvent::ShortcutOverride;
    }
    const int count = static_cast<int>(entries_.size());
    const bool alt = key->modifiers() == Qt::AltModifier;
    const int number = alt && key->key() >= Qt::Key_1 && key->key() < Qt::Key_1 + count ? key->key() - Qt::Key_1 : -1;
    const bool ours = isShown() && (number >= 0 || (key->modifiers() == Qt::NoModifier &&
                                                     (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Escape ||
                                                      key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)));
    // Pressing a modifier on its own (Alt before its digit) changes nothing yet.
    switch (key->key()) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta: case Qt::Key_AltGr:
        return false;
    default:
        break;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // The list's keys are the list's while it shows, not a menu's shortcuts.
        if (ours) event->accept();
        return false;
    }
    if (ours) {
        if (number >= 0) {
            accept(number);
        } else if (key->key() == Qt::Key_Tab) {
            accept(highlighted_);
        } else if (key->key() == Qt::Key_Escape) {
            hide();
        } else {
            highlight((highlighted_ + (key->key() == Qt::Key_Down ? 1 : count - 1)) % count);
        }
        return true;
    }
    // Every other key types as usual and closes the list. A letter goes on with the word being
    // typed (or starts one), and the list follows once the pane has typed it; the scheme's marks
    // close it like punctuation, and the letters after a mark bring a list for the word they
    // make, which a full stop has ended.
    const QString text = key->text();
    const bool letter = text.size() == 1 && text.at(0).isLetter() && text.at(0).unicode() < 0x80 &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!letter) {
        hide();
        return false;
    }
    typing_ = true;
    static_cast<QObject*>(pane_)->event(event);
    typing_ = false;
    return true;
}
