// Find in Odia and Replace: Odia search text is looked for in the Odia of the input and the match
// is selected in both panes (the Roman that gives it, and its Odia); Replace changes the Roman.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "ConvertedText.h"
#include "EngineText.h"
#include "FindDialogDriver.h"
#include "OdiaSearch.h"
#include "frmFind.h"
#include "frmReplace.h"

namespace {

// Every helper in this file shares one converter held in a function-local static; init is called
// while GlyphCount reports zero, so the first caller sets it up and later callers find it ready.
const tamberlo::clsOriya& engine() {
    static tamberlo::clsOriya converter;
    if (converter.GlyphCount() == 0) converter.init();
    return converter;
}

// unicodeOf gives the Unicode Odia the engine writes for a Roman string, and legacyOf gives its
// legacy glyph form, as the output pane shows it when the Unicode view is off. Expected needles
// come from the same engine the code under test uses, so these tests check positions and spans,
// not the conversion itself.
QString unicodeOf(const QString& roman) { return toQString(engine().romanToUnicode(toU16View(roman))); }
QString legacyOf(const QString& roman) { return toQString(engine().romanToOdia(toU16View(roman))); }

// state() reaches the search state that Find Next reads, which some tests set directly instead of
// going through the dialog; selectedRoman reads the input pane's selection, where an Odia match
// shows as the Roman that gives it.
class OdiaSearchTest : public FirstDocumentFixture {
protected:
    SearchState& state() { return mdi->state().search; }
    QString selectedRoman() const { return d->Text1->selectedText(); }
};

}  // namespace

// The Roman span of each Odia match: the one that gives it, no more.
TEST(OdiaTextMapTest, AnOdiaMatchStandsForTheRomanThatGivesIt) {
    // occurrence counts matches from zero and spanStart is an offset into roman. In "kaLa ghara
    // kaLa" the second kaLa starts at 11, after "kaLa " (5) and "ghara " (6); in "ka\r\nkha ga",
    // ga starts at 8 because CR and LF each count.
    struct Case {
        QString roman;
        QString findRoman;  // the Odia looked for is its conversion
        int occurrence;     // which match
        QString span;       // the Roman span expected
        int spanStart;
    };
    const Case cases[] = {
        {QStringLiteral("ka kha ga"), QStringLiteral("kha"), 0, QStringLiteral("kha"), 3},
        {QStringLiteral("kaLa ghara kaLa"), QStringLiteral("kaLa"), 1, QStringLiteral("kaLa"), 11},
        {QStringLiteral("ka\r\nkha ga"), QStringLiteral("ga"), 0, QStringLiteral("ga"), 8},
        {QStringLiteral("kShamaa"), QStringLiteral("kSha"), 0, QStringLiteral("kSha"), 0},
        {QStringLiteral("o.Diaa bhaaShaa"), QStringLiteral("bhaaShaa"), 0, QStringLiteral("bhaaShaa"), 7},
        {QStringLiteral("ghara gharaku"), QStringLiteral("gharaku"), 0, QStringLiteral("gharaku"), 6},
    };
    // Each case builds the map over the whole Roman text, looks for the converted needle in the
    // map's Odia and maps the chosen match back. The last case expects "gharaku" to map to all
    // seven Roman characters from 6, not just to the ghara inside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roman.toStdString() + " / " + c.findRoman.toStdString());
        const OdiaTextMap map(engine(), c.roman);
        const QString needle = unicodeOf(c.findRoman);
        // The converted needle must itself be recognised as Odia before any match is looked for.
        ASSERT_TRUE(isOdiaText(needle));
        const std::vector<TextSpan> matches = allMatches(map.odia(), needle, true);
        // This stops the case before matches is indexed when fewer matches were found than
        // occurrence needs.
        ASSERT_GT(static_cast<int>(matches.size()), c.occurrence);
        const TextSpan roman = map.romanSpan(matches[static_cast<std::size_t>(c.occurrence)]);
        EXPECT_EQ(c.roman.mid(roman.start, roman.length), c.span);
        EXPECT_EQ(roman.start, c.spanStart);
    }
}

// Whatever the text, the Roman span of a match gives Odia holding the match, and the span starts
// where the Odia before the match ends.
TEST(OdiaTextMapTest, EverySpanConvertsToTextHoldingItsMatch) {
    // The text mixes conjuncts, a nukta letter, digits, a blank line and CRLF breaks, so matches
    // fall on and inside syllable boundaries where one Roman chunk writes several Odia characters.
    const QString roman = QStringLiteral("eThaare lekhantu. o.Diaa bhaaShaa kRuShNa jagannaatha\r\n"
                                         "rtti strii kShmii 2026 saala\r\n\r\nnkuu sTrii rtti ka");
    const OdiaTextMap map(engine(), roman);
    // Several words are only part of what a Roman chunk writes, such as ତ୍ତି inside ର୍ତ୍ତି, or a
    // single letter, so their Roman span must still convert to Odia that holds them.
    for (const QString& word : {QStringLiteral("ଲେ"), QStringLiteral("ଓଡ଼ିଆ"), QStringLiteral("ଷ"), QStringLiteral("ତ୍ତି"),
                                QStringLiteral("ର୍ତ୍ତି"), QStringLiteral("କ"), QStringLiteral("ସାଲ")}) {
        const std::vector<TextSpan> matches = allMatches(map.odia(), word, true);
        EXPECT_FALSE(matches.empty()) << word.toStdString();
        for (const TextSpan& m : matches) {
            const TextSpan span = map.romanSpan(m);
            const QString spanOdia = unicodeOf(roman.mid(span.start, span.length));
            EXPECT_TRUE(spanOdia.contains(word) || map.odia().mid(m.start, m.length) == word)
                << word.toStdString() << " in " << roman.mid(span.start, span.length).toStdString();
            // The span must not begin after the Odia it stands for: mapping its start back into
            // the Odia lands at or before the match.
            EXPECT_LE(map.odiaPosition(span.start), m.start) << word.toStdString();
        }
    }
    // A single Odia digit after a Latin letter is enough for isOdiaText; Roman with ASCII digits
    // is not.
    EXPECT_TRUE(isOdiaText(QStringLiteral("x୧")));
    EXPECT_FALSE(isOdiaText(QStringLiteral("kaLa 12")));
}

// The three cases run the same steps with the legacy view, with the Unicode view and with the
// output pane focused. Each expects the match selected as Roman in the input pane and as Odia in
// the output pane, in whichever form the view shows.
TEST_F(OdiaSearchTest, OdiaTypedInTheFindBoxSelectsTheMatchInBothPanes) {
    struct Case {
        const char* name;
        bool unicodeView;
        bool fromOutputPane;
    };
    const Case cases[] = {{"legacy view", false, false}, {"Unicode view", true, false},
                          {"from the output pane", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        d->document().setUnicodeOutput(c.unicodeView);
        // The second ghara starts at 15: "ghara kaLa" is 10 characters, CRLF brings it to 12 and
        // "mo " to 15.
        d->Text1->setText(QStringLiteral("ghara kaLa\r\nmo ghara"));
        TextPane* focused = c.fromOutputPane ? d->txtOutput : d->Text1;
        focused->setFocus();
        // An empty selection at the start makes the first press find the first ghara.
        d->Text1->setSelection(0, 0);
        const QString needle = unicodeOf(QStringLiteral("ghara"));
        whileFindIsOpen([&] { d->mnuSearchFind->trigger(); }, [&](frmFind& f) {
            f.Text1->selectAll();
            f.Text1->insert(needle);  // as pasted or typed with an input method
            ASSERT_TRUE(f.cmdFind->isEnabled());
            QTest::mouseClick(f.cmdFind, Qt::LeftButton);
            EXPECT_EQ(d->Text1->selStart(), 0);
            EXPECT_EQ(selectedRoman(), QStringLiteral("ghara"));
            EXPECT_EQ(d->txtOutput->selectedText(),
                      c.unicodeView ? needle : legacyOf(QStringLiteral("ghara")));
            EXPECT_EQ(d->txtOutput->selStart(), 1);  // after the line's own space
            QTest::mouseClick(f.cmdFind, Qt::LeftButton);
            EXPECT_EQ(d->Text1->selStart(), 15);
            EXPECT_EQ(selectedRoman(), QStringLiteral("ghara"));
            EXPECT_EQ(d->txtOutput->selectedText(),
                      c.unicodeView ? needle : legacyOf(QStringLiteral("ghara")));
            // The answer is queued before the third press, which finds nothing after 15 and shows
            // the not-found box; allAnswersUsed at the end checks that every queued answer was
            // taken.
            ui.answerMessage(UiServices::Button::Ok);
            QTest::mouseClick(f.cmdFind, Qt::LeftButton);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages.back().text, QStringLiteral("Cannot find \"") + needle + QLatin1Char('"'));
            EXPECT_EQ(d->Text1->selStart(), 15);  // left as it was
            QTest::mouseClick(f.cmdcancel, Qt::LeftButton);
        });
        // Clearing the record lets each case's size() == 1 check count only its own message.
        ui.messages.clear();
        // The focus stays where it was.
        EXPECT_EQ(d->lastFocusedPane(), focused);
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

// Find Next is driven through the search state without the dialog, with SearchDirection 1
// searching down and 0 up. In "ka kha ka kha ka", kha is at 3 and 10. Going up from 10 finds 3;
// going up again from 3 finds nothing, shows one message and leaves 3 selected.
TEST_F(OdiaSearchTest, FindNextAndUpwardsWithOdia) {
    d->Text1->setText(QStringLiteral("ka kha ka kha ka"));
    d->Text1->setSelection(0, 0);
    state().SearchText = unicodeOf(QStringLiteral("kha"));
    state().IsNewSearch = true;
    state().SearchDirection = 1;
    d->mnuSearchFindNext->trigger();
    EXPECT_EQ(d->Text1->selStart(), 3);
    d->mnuSearchFindNext->trigger();
    EXPECT_EQ(d->Text1->selStart(), 10);
    EXPECT_EQ(selectedRoman(), QStringLiteral("kha"));
    state().SearchDirection = 0;
    d->mnuSearchFindNext->trigger();
    EXPECT_EQ(d->Text1->selStart(), 3);
    ui.answerMessage(UiServices::Button::Ok);
    d->mnuSearchFindNext->trigger();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(d->Text1->selStart(), 3);
    EXPECT_TRUE(ui.allAnswersUsed());
}

// A negative count marks the case run with Match Case on and stands for one replacement. The Odia
// cases replace only the Roman that gives each match, so gharaku becomes baa.Diku and the ra
// inside ghara becomes la. One Undo restores both panes, which makes the whole Replace All a
// single step.
TEST_F(OdiaSearchTest, ReplaceAllInRomanOrOdiaIsOneUndo) {
    struct Case {
        const char* name;
        QString text;
        QString find;
        QString replacement;
        QString expected;
        int count;
    };
    const Case cases[] = {
        {"Roman, any case", QStringLiteral("ghara kaLa\r\nmo Ghara ghara"), QStringLiteral("ghara"),
         QStringLiteral("baa.Di"), QStringLiteral("baa.Di kaLa\r\nmo baa.Di baa.Di"), 3},
        {"Roman, matching case", QStringLiteral("ghara kaLa\r\nmo Ghara ghara"), QStringLiteral("Ghara"),
         QStringLiteral("baa.Di"), QStringLiteral("ghara kaLa\r\nmo baa.Di ghara"), -1},
        {"Odia", QStringLiteral("ghara kaLa\r\nmo ghara gharaku"), unicodeOf(QStringLiteral("ghara")),
         QStringLiteral("baa.Di"), QStringLiteral("baa.Di kaLa\r\nmo baa.Di baa.Diku"), 3},
        {"Odia, a letter inside words", QStringLiteral("ghara kaLa\r\nmo ghara"), unicodeOf(QStringLiteral("ra")),
         QStringLiteral("la"), QStringLiteral("ghala kaLa\r\nmo ghala"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString& text = c.text;
        d->Text1->setText(text);
        d->Text1->setSelection(0, 0);
        // The answer is queued before the dialog opens, for the count message that Replace All
        // shows.
        ui.answerMessage(UiServices::Button::Ok);
        const bool matchCase = c.count < 0;
        const int count = matchCase ? 1 : c.count;
        whileReplaceIsOpen([&] { d->mnuSearchReplace->trigger(); }, [&](frmReplace& r) {
            r.Text1->setText(c.find);
            r.txtReplace->setText(c.replacement);
            r.chkCase->setChecked(matchCase);
            QTest::mouseClick(r.cmdReplaceAll, Qt::LeftButton);
            QTest::mouseClick(r.cmdcancel, Qt::LeftButton);
        });
        EXPECT_EQ(d->Text1->text(), c.expected);
        ASSERT_FALSE(ui.messages.empty());
        EXPECT_EQ(ui.messages.back().text, count == 1 ? QStringLiteral("Replaced 1 match.")
                                                      : QStringLiteral("Replaced %1 matches.").arg(count));
        // The output pane must already hold the conversion of the new text, so Replace All
        // refreshes the Odia pane as well.
        EXPECT_EQ(d->txtOutput->text(), convertedOutput(c.expected));
        d->mnuEditUndo->trigger();
        EXPECT_EQ(d->Text1->text(), text);
        EXPECT_EQ(d->txtOutput->text(), convertedOutput(text));
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

// The first press of Replace only selects a match; later presses replace the selection and select
// the next match. In "ka kha ka" the first ka is 0..2. After it becomes ga, the next ka is at 7,
// because kha writes a different Odia letter. The third press replaces that one and, finding
// nothing more, shows one message.
TEST_F(OdiaSearchTest, ReplaceFindsFirstThenReplacesTheSelectedMatchAndMovesOn) {
    d->Text1->setText(QStringLiteral("ka kha ka"));
    d->Text1->setSelection(0, 0);
    EXPECT_EQ(d->mnuSearchReplace->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    whileReplaceIsOpen([&] { d->mnuSearchReplace->trigger(); }, [&](frmReplace& r) {
        r.Text1->setText(unicodeOf(QStringLiteral("ka")));
        r.txtReplace->setText(QStringLiteral("ga"));
        QTest::mouseClick(r.cmdReplace, Qt::LeftButton);  // finds
        EXPECT_EQ(d->Text1->text(), QStringLiteral("ka kha ka"));
        EXPECT_EQ(d->Text1->selStart(), 0);
        EXPECT_EQ(d->Text1->selLength(), 2);
        QTest::mouseClick(r.cmdReplace, Qt::LeftButton);  // replaces, finds the next
        EXPECT_EQ(d->Text1->text(), QStringLiteral("ga kha ka"));
        EXPECT_EQ(d->Text1->selStart(), 7);
        EXPECT_EQ(d->Text1->selLength(), 2);
        ui.answerMessage(UiServices::Button::Ok);
        QTest::mouseClick(r.cmdReplace, Qt::LeftButton);  // the last, then nothing more
        EXPECT_EQ(d->Text1->text(), QStringLiteral("ga kha ga"));
        EXPECT_EQ(ui.messages.size(), 1u);
        QTest::mouseClick(r.cmdcancel, Qt::LeftButton);
    });
    EXPECT_TRUE(ui.allAnswersUsed());
}
