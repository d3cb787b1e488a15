/*
 * Tests a text pane whose text is lines joined by CRLF, where CR and LF each count as one
 * character, against the positions of the underlying Qt document. The tests cover round trips,
 * selections, locked editing, line scrolling and font settings. Each test gets one pane, resized
 * and shown by the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>

#include "TextPane.h"

namespace {

class TextPaneTest : public ::testing::Test {
protected:
    // Waits until the window is exposed, because scrolling and simulated key presses need a shown,
    // laid-out widget; the ASSERT stops the test if the window never appears.
    void SetUp() override {
        pane.resize(300, 200);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    }
    TextPane pane;
};

QString numberedLines(int n) {
    QStringList lines;
    for (int i = 0; i < n; ++i) lines << QStringLiteral("line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

TEST_F(TextPaneTest, TextIsLinesJoinedByCrLf) {
    struct Case {
        QString written;
        QString read;
    };
    const Case cases[] = {
        {QStringLiteral("ab\r\ncd\r\n"), QStringLiteral("ab\r\ncd\r\n")},
        {QStringLiteral(""), QStringLiteral("")},
        {QStringLiteral("\r\n"), QStringLiteral("\r\n")},
        // A lone CR or LF is a character of its line, as the text model keeps it.
        {QStringLiteral("a\nb"), QStringLiteral("a\nb")},
        {QStringLiteral("a\rb\r\n\r"), QStringLiteral("a\rb\r\n\r")},
        {QStringLiteral("a\u00A0b\tc"), QStringLiteral("a\u00A0b\tc")},  // kept as typed
        {QStringLiteral("\u0B15\u0B4D"), QStringLiteral("\u0B15\u0B4D")},
    };
    for (const Case& c : cases) {
        pane.setText(c.written);
        EXPECT_EQ(pane.text(), c.read);
        EXPECT_EQ(pane.textLength(), c.read.size());
    }
}

TEST_F(TextPaneTest, PositionsCountCrAndLfAsOneCharacterEach) {
    pane.setText(QStringLiteral("ab\r\ncd\r\n\r\nxyz"));
    // The four lines are "ab", "cd", an empty one and "xyz"; the blank line between the two CRLF
    // pairs counts as a line.
    EXPECT_EQ(pane.lineCount(), 4);
    struct Case {
        int position;
        int line;
    };
    const Case lines[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 1},
                          {8, 2}, {9, 2}, {10, 3}, {12, 3}, {13, 3}};
    for (const Case& c : lines) EXPECT_EQ(pane.lineFromChar(c.position), c.line) << c.position;

    const QString text = pane.text();
    for (int i = 0; i < text.size(); ++i) EXPECT_EQ(pane.charAt(i), text.at(i)) << i;
    // One past the last character gives a null QChar rather than a value.
    EXPECT_TRUE(pane.charAt(text.size()).isNull());

    pane.setSelection(1, 5);
    EXPECT_EQ(pane.selStart(), 1);
    EXPECT_EQ(pane.selLength(), 5);
    EXPECT_EQ(pane.selectedText(), QStringLiteral("b\r\ncd"));

    // Setting only the start collapses the selection to length 0.
    pane.setSelStart(10);
    EXPECT_EQ(pane.selStart(), 10);
    EXPECT_EQ(pane.selLength(), 0);
    EXPECT_EQ(pane.selectedText(), QString());
    pane.setSelLength(3);
    EXPECT_EQ(pane.selectedText(), QStringLiteral("xyz"));
    // From position 10 only 3 characters remain in the 13-character text, so 99 becomes 3.
    pane.setSelLength(99);  // clamped to the text
    EXPECT_EQ(pane.selLength(), 3);
}

TEST_F(TextPaneTest, ModelAndQtPositionsMapBothWays) {
    // The fixed seed makes any failing round repeat. About one unit in five is a CRLF pair, so the
    // mapping is tested with many line breaks.
    QRandomGenerator rng(17);
    for (int round = 0; round < 20; ++round) {
        QString text;
        const int len = rng.bounded(200);
        for (int i = 0; i < len; ++i) {
            text += rng.bounded(5) == 0 ? QStringLiteral("\r\n") : QString(QChar(u'a' + rng.bounded(26)));
        }
        pane.setText(text);
        // characterCount includes the document's final paragraph separator, hence the minus one.
        const int qtLength = pane.document()->characterCount() - 1;
        for (int q = 0; q <= qtLength; ++q) {
            const int model = pane.toModelPosition(q);
            ASSERT_EQ(pane.toQtPosition(model), q);
            ASSERT_LE(model, text.size());
        }
    }
}

TEST_F(TextPaneTest, WritingTheSelectionReplacesItAndLeavesTheCaretAfter) {
    pane.setText(QStringLiteral("one\r\ntwo"));
    int changes = 0;
    // Counting contentsChange checks that the replacement reaches the Qt document itself.
    QObject::connect(pane.document(), &QTextDocument::contentsChange, [&](int, int, int) { ++changes; });
    pane.setSelection(2, 4);  // "e\r\nt"
    pane.setSelectedText(QStringLiteral("X\r\nY\r\nZ"));
    EXPECT_EQ(pane.text(), QStringLiteral("onX\r\nY\r\nZwo"));
    // The selection starts at 2 and the 7-character replacement is inserted there, so the caret
    // ends at 2 + 7 = 9.
    EXPECT_EQ(pane.selStart(), 9);
    EXPECT_EQ(pane.selLength(), 0);
    EXPECT_GE(changes, 1);
}

// Locking blocks keyboard edits only; setText and setSelectedText still write, and the caret can
// still move and select.
TEST_F(TextPaneTest, LockedPaneRefusesTypingButTakesProgramWrites) {
    pane.setLocked(true);
    pane.setText(QStringLiteral("abc"));
    pane.setFocus();
    QTest::keyClicks(&pane, QStringLiteral("xyz"));
    QTest::keyClick(&pane, Qt::Key_Backspace);
    EXPECT_EQ(pane.text(), QStringLiteral("abc"));
    pane.setSelection(1, 1);
    pane.setSelectedText(QStringLiteral("Q"));
    EXPECT_EQ(pane.text(), QStringLiteral("aQc"));
    // The caret still moves and selects.
    pane.setSelStart(0);
    QTest::keyClick(&pane, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(pane.selectedText(), QStringLiteral("a"));
}

TEST_F(TextPaneTest, ScrollingByLinesAndWritingTheTextShowsLineZero) {
    pane.setText(numberedLines(300));
    pane.lineScroll(40);
    EXPECT_EQ(pane.firstVisibleLine(), 40);
    pane.lineScroll(5);
    EXPECT_EQ(pane.firstVisibleLine(), 45);
    pane.lineScroll(100000);  // never past the last line
    EXPECT_LE(pane.firstVisibleLine(), 299);
    // With 300 lines in a 200-pixel pane, the furthest scroll leaves the first visible line
    // somewhere after 250.
    EXPECT_GT(pane.firstVisibleLine(), 250);
    pane.setText(numberedLines(300));
    // Setting the text resets both the vertical and the horizontal scroll position.
    EXPECT_EQ(pane.firstVisibleLine(), 0);
    EXPECT_EQ(pane.horizontalScrollBar()->value(), 0);
}

TEST_F(TextPaneTest, FontNameAndSize) {
    pane.setFontName(QStringLiteral("Courier"));
    pane.setFontSize(14);
    EXPECT_EQ(pane.fontName(), QStringLiteral("Courier"));
    EXPECT_DOUBLE_EQ(pane.fontSize(), 14.0);
    // A fractional point size is expected back exactly, not rounded to a whole number.
    pane.setFontSize(8.25);
    EXPECT_DOUBLE_EQ(pane.fontSize(), 8.25);
}
