// The search over the focused pane, run through the real Find dialog and Find Next.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "AppFixture.h"
#include "FindDialogDriver.h"
#include "SearchActivePane.h"
#include "frmFind.h"

namespace {

// These values serve both as the index of the direction radio button in the Find dialog and as the
// direction argument of findMatch: 0 searches up and 1 searches down.
constexpr int kUp = 0;
constexpr int kDown = 1;

// One press of Find: the selection it leaves, or not found.
struct Step {
    // start is the expected selection start in UTF-16 positions, so a surrogate pair covers two;
    // length uses the same units.
    int start;
    int length;
};
// A negative start means the press must show the not-found box and leave the selection as it was;
// its length is never read.
constexpr Step kNotFound{-1, 0};

// caret is where the empty selection is placed before the dialog opens, and steps holds one
// expectation per press of Find. inOutputPane moves the focus and the search to the output pane,
// while the text is still set in the input pane.
struct Case {
    const char* name;
    QString text;  // of the input pane
    int caret;
    int direction;
    bool matchCase;
    QString typed;
    std::vector<Step> steps;
    bool inOutputPane = false;
};

class SearchTest : public FirstDocumentFixture {
protected:
    SearchState& state() { return mdi->state().search; }

    // QChar(34) is the double quote; the texts typed here are short enough to be shown whole.
    static QString notFoundText(const QString& typed) {
        return QStringLiteral("Cannot find ") + QChar(34) + typed + QChar(34);
    }

    // Runs a case through the dialog: choose the options, type the text, press Find per step.
    void run(const Case& c) {
        SCOPED_TRACE(c.name);
        d->Text1->setText(c.text);
        TextPane* pane = c.inOutputPane ? d->txtOutput : d->Text1;
        pane->setFocus();
        pane->setSelection(c.caret, 0);
        whileFindIsOpen([&] { d->mnuSearchFind->trigger(); }, [&](frmFind& f) {
            // The direction radio is clicked every time, but Match Case only when it differs,
            // because a click toggles the box; either way the options left by the previous case do
            // not matter.
            QTest::mouseClick(f.optDirection[c.direction], Qt::LeftButton);
            if (f.chkCase->isChecked() != c.matchCase) QTest::mouseClick(f.chkCase, Qt::LeftButton);
            f.Text1->selectAll();
            // The test library types ASCII only; anything else goes in as an input method would.
            bool ascii = true;
            for (QChar ch : c.typed) ascii = ascii && ch.unicode() < 0x80;
            if (ascii) QTest::keyClicks(f.Text1, c.typed);
            else f.Text1->insert(c.typed);
            // shown is what the selection should be after each press: the caret with no length
            // until the first match, then the last match found, because a not-found press keeps
            // it.
            Step shown{c.caret, 0};
            for (std::size_t i = 0; i < c.steps.size(); ++i) {
                const Step& s = c.steps[i];
                SCOPED_TRACE(testing::Message() << "Find press " << i + 1);
                const std::size_t messagesBefore = ui.messages.size();
                // The OK answer is queued before the press because the message box is answered as
                // soon as it is shown; a press that finds something must add no message.
                if (s.start < 0) ui.answerMessage(UiServices::Button::Ok);
                QTest::mouseClick(f.cmdFind, Qt::LeftButton);
                if (s.start < 0) {
                    ASSERT_EQ(ui.messages.size(), messagesBefore + 1);
                    const auto& m = ui.messages.back();
                    EXPECT_EQ(m.text, notFoundText(c.typed));
                    EXPECT_EQ(m.title, QStringLiteral("Tamberlo"));
                    EXPECT_EQ(m.buttons, UiServices::Buttons::Ok);
                    EXPECT_EQ(m.icon, UiServices::Icon::None);
                } else {
                    EXPECT_EQ(ui.messages.size(), messagesBefore);
                    shown = s;
                }
                // A match is selected; not found leaves the selection as it was.
                EXPECT_EQ(pane->selStart(), shown.start);
                EXPECT_EQ(pane->selLength(), shown.length);
                // LastMatchStart follows shown, so a search that fails at once leaves it at the
                // caret. IsNewSearch is off after any press, whether it found something or not.
                EXPECT_EQ(state().LastMatchStart, shown.start);
                EXPECT_FALSE(state().IsNewSearch);
                EXPECT_EQ(state().SearchText, c.typed);
            }
            QTest::mouseClick(f.cmdcancel, Qt::LeftButton);
        });
        EXPECT_TRUE(ui.allAnswersUsed());
    }
};

}  // namespace

// A fresh downward search takes the first match starting at or after the caret, and repeated
// presses step one character past the last match's start, so "aaaa" gives 0, 1 and 2. A fresh
// upward search takes the last match starting at least two characters before the caret, so from 3
// in "xab" it finds "ab" at 1 but not "b" at 2. Characters are code points.
TEST_F(SearchTest, SearchCases) {
    const Case cases[] = {
        {"abab: 0-1, then 2-3, then not found", QStringLiteral("abab"), 0, kDown, false, QStringLiteral("ab"),
         {{0, 2}, {2, 2}, kNotFound}},
        {"overlapping matches are found one character on", QStringLiteral("aaaa"), 0, kDown, false,
         QStringLiteral("aa"), {{0, 2}, {1, 2}, {2, 2}, kNotFound}},
        {"a fresh downward search finds a match right at the caret", QStringLiteral("xab"), 1, kDown, false,
         QStringLiteral("ab"), {{1, 2}, kNotFound}},
        {"a fresh upward search misses the match just before the caret", QStringLiteral("xab"), 3, kUp, false,
         QStringLiteral("b"), {kNotFound}},
        {"xab upwards from the end finds ab", QStringLiteral("xab"), 3, kUp, false, QStringLiteral("ab"),
         {{1, 2}, kNotFound}},
        {"repeated upward searches look one character before the selection", QStringLiteral("abab"), 4, kUp,
         false, QStringLiteral("ab"), {{2, 2}, {0, 2}, kNotFound}},
        {"upwards from the very beginning: not found", QStringLiteral("abab"), 0, kUp, false,
         QStringLiteral("ab"), {kNotFound}},
        {"Match Case off: AB finds ab", QStringLiteral("xab"), 0, kDown, false, QStringLiteral("AB"), {{1, 2}}},
        {"Match Case on: AB does not find ab", QStringLiteral("xab"), 0, kDown, true, QStringLiteral("AB"),
         {kNotFound}},
        {"Match Case on: the exact case is found", QStringLiteral("abAb"), 0, kDown, true, QStringLiteral("Ab"),
         {{2, 2}}},
        {"the not-found text is shown as typed", QStringLiteral("xab"), 0, kDown, false, QStringLiteral("Zq"),
         {kNotFound}},
        {"positions count CR and LF", QStringLiteral("ab\r\nab"), 0, kDown, false, QStringLiteral("ab"),
         {{0, 2}, {4, 2}, kNotFound}},
        {"never wraps around downwards", QStringLiteral("abx"), 1, kDown, false, QStringLiteral("ab"),
         {kNotFound}},
        {"never wraps around upwards", QStringLiteral("xxab"), 1, kUp, false, QStringLiteral("ab"),
         {kNotFound}},
        // Regression: upper-casing keeps every character in its place ("\u00DF" would become "SS").
        {"case folding keeps positions", QStringLiteral("\u00DFs"), 0, kDown, false, QStringLiteral("S"),
         {{1, 1}}},
        // A character is a code point: a surrogate pair is one, in the steps and in case folding.
        {"a fresh upward search misses the pair just before the caret", QStringLiteral("a\U0001F600"), 3, kUp,
         false, QStringLiteral("\U0001F600"), {kNotFound}},
        {"and finds the character two before it", QStringLiteral("a\U0001F600"), 3, kUp, false,
         QStringLiteral("a"), {{0, 1}}},
        {"repeated upward searches step back over a pair", QStringLiteral("\U0001F600\U0001F600\U0001F600x"), 7,
         kUp, false, QStringLiteral("\U0001F600"), {{4, 2}, {2, 2}, {0, 2}, kNotFound}},
        {"pairs found one after another going down", QStringLiteral("\U0001F600\U0001F600\U0001F600"), 0, kDown,
         false, QStringLiteral("\U0001F600\U0001F600"), {{0, 4}, {2, 4}, kNotFound}},
        {"letters outside the BMP fold with Match Case off", QStringLiteral("x\U00010428y"), 0, kDown, false,
         QStringLiteral("\U00010400Y"), {{1, 3}}},
        {"and not with Match Case on", QStringLiteral("x\U00010428y"), 0, kDown, true,
         QStringLiteral("\U00010400y"), {kNotFound}},
    };
    for (const Case& c : cases) run(c);
}

// The output of "ka ka" is " L L", so with Match Case off, "l" finds the L at 1 and at 3;
// searching up from 4, " l" finds 2 and then 0.
TEST_F(SearchTest, CaseFoldingAppliesToTheOutputPane) {
    // "ka" converts to " L": the output pane holds glyph text, searched with the same rules.
    const Case cases[] = {
        {"output, Match Case off", QStringLiteral("ka ka"), 0, kDown, false, QStringLiteral("l"),
         {{1, 1}, {3, 1}, kNotFound}, true},
        {"output, Match Case on", QStringLiteral("ka ka"), 0, kDown, true, QStringLiteral("l"), {kNotFound},
         true},
        {"output, upwards", QStringLiteral("ka ka"), 4, kUp, false, QStringLiteral(" l"), {{2, 2}, {0, 2}}, true},
    };
    for (const Case& c : cases) {
        d->Text1->setText(c.text);
        // This guards the conversion that the output positions rely on.
        ASSERT_TRUE(d->txtOutput->text().startsWith(QStringLiteral(" L L"))) << "unexpected conversion";
        run(c);
        EXPECT_EQ(d->Text1->selLength(), 0);  // the input pane is not searched
    }
}

// Enter in the find box presses Find, which selects "ab" at 0. After Escape closes the dialog, F3
// on the input pane repeats the search from that match and finds 2; a second F3 finds nothing,
// shows the typed text in the message and keeps 2..4 selected.
TEST_F(SearchTest, FindNextRepeatsTheSearchWithoutTheDialog) {
    d->Text1->setText(QStringLiteral("abab"));
    d->Text1->setSelection(0, 0);
    whileFindIsOpen([&] { d->mnuSearchFind->trigger(); }, [&](frmFind& f) {
        QTest::keyClicks(f.Text1, QStringLiteral("ab"));
        QTest::keyClick(f.Text1, Qt::Key_Return);  // Enter presses Find
        EXPECT_EQ(d->Text1->selStart(), 0);
        QTest::keyClick(f.Text1, Qt::Key_Escape);
    });
    activate(d);  // the offscreen platform does not hand the activation back by itself
    ASSERT_EQ(QApplication::focusWidget(), d->Text1);
    key(d->Text1, Qt::Key_F3);
    EXPECT_EQ(d->Text1->selStart(), 2);
    EXPECT_EQ(d->Text1->selLength(), 2);
    ui.answerMessage(UiServices::Button::Ok);
    key(d->Text1, Qt::Key_F3);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Cannot find \"ab\""));
    EXPECT_EQ(d->Text1->selStart(), 2);
    EXPECT_EQ(d->Text1->selLength(), 2);
}

// After a click on a size bar the search runs over the pane that had the focus last.
TEST_F(SearchTest, WithASizeBarFocusedTheLastFocusedPaneIsSearched) {
    // Each pane gets a search text found only in its own text, "ka" for the input and "L" for the
    // output " L L". A search of the other pane would therefore show a message and fail the
    // empty-messages check.
    for (TextPane* pane : {d->Text1, d->txtOutput}) {
        d->Text1->setText(QStringLiteral("ka ka"));  // the output: " L L"
        pane->setFocus();
        pane->setSelection(0, 0);
        state().SearchText = pane == d->Text1 ? QStringLiteral("ka") : QStringLiteral("L");
        state().IsNewSearch = true;
        // Clicking both bars leaves a bar focused and no pane focused, so the search cannot take
        // its pane from the focus.
        for (QScrollBar* bar : {d->VScroll1, d->VScroll2}) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(6, 3));
            ASSERT_EQ(QApplication::focusWidget(), bar);
            ASSERT_EQ(d->focusedPane(), nullptr);
        }
        // F3 is sent to a bar, so Find Next runs with a bar focused; the following trigger must
        // find a later match of the same text.
        key(d->VScroll2, Qt::Key_F3);
        EXPECT_EQ(pane->selLength(), state().SearchText.size());
        const int first = pane->selStart();
        d->mnuSearchFindNext->trigger();
        EXPECT_GT(pane->selStart(), first);
        EXPECT_EQ(pane->text().mid(pane->selStart(), pane->selLength()), state().SearchText);
        EXPECT_TRUE(ui.messages.empty());
    }

    // Without a document window at all, nothing happens.
    state().SearchText = QStringLiteral("zz");  // would show a message if it searched
    state().LastMatchStart = 7;
    state().IsNewSearch = true;
    // With a null document, the empty message record shows that nothing was searched or reported,
    // although "zz" appears in neither pane.
    SearchActivePane(state(), nullptr, ui, mdi.get());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SearchTest, SearchesWorkBeyondSixteenBitPositions) {
    // Positions are ints rather than 16-bit numbers: files of up to 65,000 bytes
    // open, so the search holds positions as int and works anywhere in the text.
    QStringList lines;
    for (int i = 0; i < 800; ++i) lines << QString(46, QLatin1Char('x'));
    lines[700].replace(10, 6, QStringLiteral("needle"));
    lines[760].replace(20, 6, QStringLiteral("NEEDLE"));
    const QString text = lines.join(QStringLiteral("\r\n"));
    const int first = static_cast<int>(text.indexOf(QStringLiteral("needle")));
    const int second = static_cast<int>(text.indexOf(QStringLiteral("NEEDLE")));
    ASSERT_GT(first, 33000);
    ASSERT_GT(second, first);

    // From 33000 a downward search still starts before the first needle. An upward search from the
    // end meets NEEDLE first. With Match Case on, the lower-case needle is skipped.
    const Case cases[] = {
        {"down from the top", text, 0, kDown, false, QStringLiteral("needle"),
         {{first, 6}, {second, 6}, kNotFound}},
        {"down from a caret past 32,767", text, 33000, kDown, false, QStringLiteral("Needle"),
         {{first, 6}, {second, 6}}},
        {"up from the end", text, static_cast<int>(text.size()), kUp, false, QStringLiteral("needle"),
         {{second, 6}, {first, 6}, kNotFound}},
        {"Match Case on", text, 0, kDown, true, QStringLiteral("NEEDLE"), {{second, 6}, kNotFound}},
    };
    for (const Case& c : cases) run(c);
    // The value is left by the last case, whose only match is at 36500.
    EXPECT_GT(state().LastMatchStart, 32767);
}

// findMatch answers with a 1-based position, or 0 for none, and starts from a 0-based point.
// Downward it takes the first match starting at or after iStart, so in "abab" a start of 1 gives 3
// and a start of 3 gives none. Upward it takes the last match whose 1-based start is below iStart,
// so in "xab" from 3 it finds "ab" at 2 but not "b" at 3.
TEST_F(SearchTest, TheMatchingRulesOnTheirOwn) {
    struct Rule {
        QString haystack;
        QString needle;
        int iStart;
        int direction;
        int found;  // 1-based, 0 none
    };
    const Rule rules[] = {
        {QStringLiteral("abab"), QStringLiteral("ab"), 0, kDown, 1},
        {QStringLiteral("abab"), QStringLiteral("ab"), 1, kDown, 3},
        {QStringLiteral("abab"), QStringLiteral("ab"), 3, kDown, 0},
        {QStringLiteral("abab"), QStringLiteral("ab"), 9, kDown, 0},
        {QStringLiteral("xab"), QStringLiteral("b"), 3, kUp, 0},
        {QStringLiteral("xab"), QStringLiteral("ab"), 3, kUp, 2},
        {QStringLiteral("xab"), QStringLiteral("ab"), 1, kUp, 0},
        {QStringLiteral("xab"), QStringLiteral("ab"), 0, kUp, 0},
        {QStringLiteral("abab"), QStringLiteral("ab"), 5, kUp, 3},
        {QStringLiteral("aab"), QStringLiteral("ab"), 5, kUp, 2},  // a match must fit whole
    };
    for (const Rule& r : rules) {
        EXPECT_EQ(findMatch(r.haystack, r.needle, r.iStart, r.direction), r.found)
            << r.haystack.toStdString() << " " << r.needle.toStdString() << " " << r.iStart;
    }
    // Upper-casing goes character by character with one result each. ß has no one-character
    // capital and stays as it is, ÿ becomes U+0178, µ becomes the Greek capital Mu, and a letter
    // outside the BMP folds as one code point.
    EXPECT_EQ(upperCasePerCharacter(QStringLiteral("ab\u00DF\u00FF\u00B5z")),
              QStringLiteral("AB\u00DF\u0178\u039CZ"));
    EXPECT_EQ(upperCasePerCharacter(QStringLiteral("\U00010428x")), QStringLiteral("\U00010400X"));
}

// shownSearchText keeps at most sixty characters and adds "..." beyond that. Each line break, CRLF
// included, becomes one space. A surrogate pair counts as one character, so 59 letters and a pair
// fill the sixty.
TEST_F(SearchTest, TheNotFoundMessageShowsAtMostSixtyCharactersOnOneLine) {
    const QString sixty(60, QLatin1Char('a'));
    struct Shown {
        const char* name;
        QString text;
        QString shown;
    };
    const Shown cases[] = {
        {"short", QStringLiteral("abc"), QStringLiteral("abc")},
        {"exactly sixty", sixty, sixty},
        {"sixty-one", sixty + QStringLiteral("b"), sixty + QStringLiteral("...")},
        {"a long line", QString(5000, QLatin1Char('z')), QString(60, QLatin1Char('z')) + QStringLiteral("...")},
        {"line breaks are spaces", QStringLiteral("a\r\nb\nc\rd\u2028e\u2029f"), QStringLiteral("a b c d e f")},
        {"a pair is never cut", sixty.left(59) + QStringLiteral("\U0001F600b"),
         sixty.left(59) + QStringLiteral("\U0001F600...")},
    };
    for (const Shown& c : cases) EXPECT_EQ(shownSearchText(c.text), c.shown) << c.name;

    // Through the real search.
    const QString needle = QStringLiteral("line one\r\n") + QString(100, QLatin1Char('q'));
    d->Text1->setText(QStringLiteral("abab"));
    d->Text1->setSelection(0, 0);
    state().SearchText = needle;
    state().IsNewSearch = true;
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuSearchFindNext->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Cannot find \"line one ") + QString(50, QLatin1Char('q')) +
                                       QStringLiteral("...\""));
    // The search text itself stays whole; only the message shortens it.
    EXPECT_EQ(state().SearchText, needle);
}
