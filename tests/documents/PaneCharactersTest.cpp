// Characters that Qt's text document would turn into breaks or drop stay what they are in the
// panes: written and read, typed, pasted, copied, undone; and Delete takes whole characters.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include "AppFixture.h"
#include "ConvertedText.h"

namespace {

QClipboard* clipboard() { return QGuiApplication::clipboard(); }

struct Special {
    const char* name;
    QString character;
};

// Each one a character inside its line in the text model.
const Special kSpecials[] = {
    {"lone CR", QStringLiteral("\r")},
    {"lone LF", QStringLiteral("\n")},
    {"U+2028", QStringLiteral("\u2028")},
    {"U+2029", QStringLiteral("\u2029")},
    {"U+FDD0", QStringLiteral("\uFDD0")},
    {"U+FDD1", QStringLiteral("\uFDD1")},
};

std::string codes(const QString& text) {
    std::string out;
    for (QChar c : text) out += QString::number(c.unicode(), 16).toStdString() + " ";
    return out;
}

class PaneCharactersTest : public FirstDocumentFixture {
protected:
    // Sends one key press and release that carries `text`, as a keyboard or xdotool would.
    static void typeCharacter(QWidget* target, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    void expectInput(const QString& text, int lines) {
        EXPECT_EQ(codes(d->Text1->text()), codes(text));
        EXPECT_EQ(d->Text1->textLength(), text.size());
        EXPECT_EQ(d->Text1->lineCount(), lines);
        EXPECT_EQ(codes(d->txtOutput->text()), codes(convertedOutput(text)));
        EXPECT_EQ(d->txtOutput->lineCount(), lines + 1);  // the output ends each line with CR LF
    }
};

}  // namespace

TEST_F(PaneCharactersTest, WrittenTextKeepsEveryCharacterInsideItsLine) {
    for (const Special& s : kSpecials) {
        SCOPED_TRACE(s.name);
        const QString c = s.character;
        // Beside plain letters, at a line's ends, doubled, and next to surrogate pairs, one of
        // them (U+1F40A) with the same second half as the stand-in of LF.
        const QString text = QStringLiteral("a") + c + QStringLiteral("b\r\n") + c + c + QStringLiteral("\r\n\U0001F600") +
                             c + QStringLiteral("\U0001F40A") + c;
        d->Text1->setText(text);
        expectInput(text, 3);
        for (int i = 0; i < text.size(); ++i) ASSERT_EQ(d->Text1->charAt(i), text.at(i)) << i;
        EXPECT_EQ(d->Text1->lineFromChar(1), 0);
        EXPECT_EQ(d->Text1->lineFromChar(6), 1);
        d->Text1->setSelection(1, 1);
        EXPECT_EQ(codes(d->Text1->selectedText()), codes(c));
        d->Text1->setSelection(text.size() - 3, 3);  // the pair's second half, then the stand-in
        EXPECT_EQ(codes(d->Text1->selectedText()), codes(QStringLiteral("\U0001F40A") + c));
        // Written into a selection, too.
        d->Text1->setSelection(0, 1);
        d->Text1->setSelectedText(c + QStringLiteral("x\r\ny") + c);
        expectInput(c + QStringLiteral("x\r\ny") + c + text.mid(1), 4);
    }
}

TEST_F(PaneCharactersTest, ALoneSurrogateIsNoCharacterAndBecomesAReplacementCharacter) {
    const QString text = QStringLiteral("a") + QChar(0xDC0A) + QStringLiteral("b") + QChar(0xD83D);
    d->Text1->setText(text);
    EXPECT_EQ(codes(d->Text1->text()), codes(QStringLiteral("a\uFFFDb\uFFFD")));
    EXPECT_EQ(d->Text1->lineCount(), 1);
}

TEST_F(PaneCharactersTest, TypedPastedCopiedAndUndoneEachStaysOneCharacter) {
    for (const Special& s : kSpecials) {
        SCOPED_TRACE(s.name);
        const QString c = s.character;
        d->Text1->setText(QStringLiteral("ab"));
        d->document().markUnmodified();
        d->Text1->setSelection(1, 0);
        // CR and LF come from the Return key, never as typed text; the others can be typed.
        if (c != QStringLiteral("\r") && c != QStringLiteral("\n")) {
            typeCharacter(d->Text1, c);
            expectInput(QStringLiteral("a") + c + QStringLiteral("b"), 1);
            key(d->Text1, Qt::Key_Z, Qt::ControlModifier);
            expectInput(QStringLiteral("ab"), 1);
            key(d->Text1, Qt::Key_Y, Qt::ControlModifier);
            expectInput(QStringLiteral("a") + c + QStringLiteral("b"), 1);
            // Plain text from another program keeps it as a character of its line.
            clipboard()->setText(QStringLiteral("x") + c + QStringLiteral("y"));
            d->Text1->setSelection(0, 0);
            d->mnuEditPaste->trigger();
            expectInput(QStringLiteral("x") + c + QStringLiteral("ya") + c + QStringLiteral("b"), 1);
        }
        // Copy and Paste between panes give back exactly what was copied.
        d->Text1->setText(QStringLiteral("k") + c + QStringLiteral("a\r\nkha"));
        d->Text1->setSelection(0, 3);
        d->mnuEditCopy->trigger();
        EXPECT_EQ(codes(clipboard()->text()), codes(QStringLiteral("k") + c + QStringLiteral("a")));
        d->Text1->setSelection(d->Text1->textLength(), 0);
        d->mnuEditPaste->trigger();
        const QString pasted = QStringLiteral("k") + c + QStringLiteral("a\r\nkhak") + c + QStringLiteral("a");
        expectInput(pasted, 2);
        // Cut takes it out and undo brings it back.
        d->Text1->setSelection(1, 1);
        d->mnuEditCut->trigger();
        expectInput(QStringLiteral("ka\r\nkhak") + c + QStringLiteral("a"), 2);
        d->mnuEditUndo->trigger();
        expectInput(pasted, 2);
    }
}

TEST_F(PaneCharactersTest, PlainTextFromOtherProgramsHasItsLineBreaksMadeCrLf) {
    d->Text1->setText(QString());
    clipboard()->setText(QStringLiteral("one\ntwo\r\nthree\rfour"));
    d->mnuEditPaste->trigger();
    expectInput(QStringLiteral("one\r\ntwo\r\nthree\r\nfour"), 4);
}

TEST_F(PaneCharactersTest, InputMethodsCommitTheCharacterItself) {
    d->Text1->setText(QStringLiteral("ab"));
    d->Text1->setSelection(1, 0);
    QInputMethodEvent preedit(QStringLiteral("x\u2028"), {});
    QApplication::sendEvent(d->Text1, &preedit);
    EXPECT_EQ(d->Text1->lineCount(), 1);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u2028\uFDD0"));
    QApplication::sendEvent(d->Text1, &commit);
    expectInput(QStringLiteral("a\u2028\uFDD0b"), 1);
}

TEST_F(PaneCharactersTest, ShiftAndCtrlReturnEndTheLineAsReturnDoes) {
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ShiftModifier | Qt::ControlModifier}) {
        SCOPED_TRACE(static_cast<int>(modifiers));
        for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
            d->Text1->setText(QStringLiteral("ka\r\nkha"));
            d->Text1->setSelection(1, 0);
            key(d->Text1, k, modifiers);
            expectInput(QStringLiteral("k\r\na\r\nkha"), 3);
            EXPECT_EQ(d->Text1->selStart(), 3);
        }
    }
}

TEST_F(PaneCharactersTest, DeleteTakesOneWholeCharacterInBothPanes) {
    struct Case {
        const char* name;
        QString text;
        int caret;
        QString expected;
    };
    const Case cases[] = {
        {"a surrogate pair", QStringLiteral("a\U0001F600b"), 1, QStringLiteral("ab")},
        {"a pair whose half looks like a stand-in", QStringLiteral("a\U0001F40Ab"), 1, QStringLiteral("ab")},
        {"a line break, CR and LF", QStringLiteral("a\r\nb"), 1, QStringLiteral("ab")},
        {"a lone CR inside a line", QStringLiteral("a\rb"), 1, QStringLiteral("ab")},
        {"a lone CR before a line break", QStringLiteral("a\r\r\nb"), 1, QStringLiteral("a\r\nb")},
        {"a lone LF", QStringLiteral("a\nb"), 1, QStringLiteral("ab")},
        {"U+2028", QStringLiteral("a\u2028b"), 1, QStringLiteral("ab")},
        {"a letter before a pair", QStringLiteral("a\U0001F600"), 0, QStringLiteral("\U0001F600")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d->Text1->setFocus();
        d->Text1->setText(c.text);
        d->Text1->setSelection(c.caret, 0);
        key(d->Text1, Qt::Key_Delete);
        EXPECT_EQ(codes(d->Text1->text()), codes(c.expected));

        // The output pane: written directly, deleted through the same command.
        d->txtOutput->setFocus();
        d->txtOutput->setText(c.text);
        d->txtOutput->setSelection(c.caret, 0);
        key(d->txtOutput, Qt::Key_Delete);
        EXPECT_EQ(codes(d->txtOutput->text()), codes(c.expected));
    }
}

TEST_F(PaneCharactersTest, ASelectionNeverSplitsASurrogatePair) {
    d->Text1->setText(QStringLiteral("a\U0001F600b"));
    d->Text1->setSelection(2, 0);  // between the halves: the caret goes before the pair
    EXPECT_EQ(d->Text1->selStart(), 1);
    d->Text1->setSelection(0, 2);  // ends between the halves: the pair is taken whole
    EXPECT_EQ(codes(d->Text1->selectedText()), codes(QStringLiteral("a\U0001F600")));
    d->Text1->setSelectedText(QString());
    EXPECT_EQ(d->Text1->text(), QStringLiteral("b"));
}
