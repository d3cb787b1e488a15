// The Search menu and the find dialog: the real modal dialog, driven through its
// widgets while its modal loop runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "AppFixture.h"
#include "FindDialogDriver.h"
#include "frmFind.h"

namespace {

// Each test opens the real Find dialog with openFind and checks its effect through state(), the
// search state held by the main window, which outlives every dialog and presets the next opening.
// Tests also write that state directly, for example clearing SearchText, to set up an opening.
class FindDialogTest : public FirstDocumentFixture {
protected:
    // The caret before the placeholder with nothing selected, so the dialog opens empty.
    void SetUp() override {
        FirstDocumentFixture::SetUp();
        d->Text1->setSelStart(0);
    }
    SearchState& state() { return mdi->state().search; }
    void openFind(const std::function<void(frmFind&)>& drive) {
        // Triggering the menu action runs the dialog's modal loop. `drive` runs inside that loop
        // and must close the dialog, or whileFindIsOpen closes it and fails the test.
        whileFindIsOpen([this] { d->mnuSearchFind->trigger(); }, drive);
    }
};

}  // namespace

TEST_F(FindDialogTest, SearchMenuCaptionsAndShortcut) {
    ASSERT_NE(d->mnuSearch, nullptr);
    EXPECT_EQ(d->mnuSearch->title(), QStringLiteral("&Search"));
    // The ASSERT stops the test before the at() lookups below if the menu holds any number of
    // items other than three.
    ASSERT_EQ(d->mnuSearch->actions().size(), 3);
    EXPECT_EQ(d->mnuSearch->actions().at(0), d->mnuSearchFind);
    EXPECT_EQ(d->mnuSearch->actions().at(1), d->mnuSearchFindNext);
    EXPECT_EQ(d->mnuSearch->actions().at(2), d->mnuSearchReplace);
    EXPECT_EQ(d->mnuSearchReplace->text(), QStringLiteral("&Replace..."));
    EXPECT_EQ(d->mnuSearchReplace->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(d->mnuSearchFind->text(), QStringLiteral("&Find"));
    EXPECT_EQ(d->mnuSearchFind->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(d->mnuSearchFindNext->text(), QStringLiteral("Find &Next"));
    EXPECT_EQ(d->mnuSearchFindNext->shortcut(), QKeySequence(Qt::Key_F3));
}

TEST_F(FindDialogTest, ControlsAsThePartLaysThemOut) {
    openFind([&](frmFind& f) {
        EXPECT_EQ(QApplication::activeModalWidget(), &f);
        EXPECT_TRUE(f.isModal());
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Find"));
        // Size, minimum and maximum are all 330 by 93, so the dialog cannot be resized. The flag
        // checks below leave it with only a close box.
        EXPECT_EQ(f.size(), QSize(330, 93));
        EXPECT_EQ(f.minimumSize(), QSize(330, 93));
        EXPECT_EQ(f.maximumSize(), QSize(330, 93));
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(f.windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_TRUE(f.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(f.font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_DOUBLE_EQ(f.font().pointSizeF(), 8.25);
        EXPECT_TRUE(f.font().bold());
        // Where a font of Arial's widths stands in for MS Sans Serif, every caption fits.
        const QString shown = QFontInfo(f.font()).family();
        // QFontInfo may report a family with a bracketed suffix, which is cut at " [". The caption
        // widths are checked only when the shown family is one of the fallbacks after the first.
        // 65 is Label1's width, and 89 is chkCase's width, less 20.
        if (f.font().families().mid(1).contains(shown.section(QLatin1String(" ["), 0, 0))) {
            const QFontMetrics metrics(f.font());
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Find What:")), 65);
            EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Match Case")), 89 - 20);
        }

        struct Control {
            const char* name;
            QRect geometry;
            QString caption;
            QString tooltip;
        };
        // Geometries are relative to each control's parent, so the two direction buttons are
        // placed within Frame1. They take their own current geometry, so only their captions and
        // tooltips are checked here. An empty caption or tooltip means the control must show none;
        // Text1's caption is its text, empty at opening.
        const Control controls[] = {
            {"Label1", {8, 16, 65, 17}, QStringLiteral("Fi&nd What:"), {}},
            {"Text1", {80, 8, 161, 33}, {}, QStringLiteral("Text to Find")},
            {"cmdFind", {248, 8, 73, 25}, QStringLiteral("&Find"), QStringLiteral("Start Search")},
            {"cmdcancel", {248, 40, 73, 25}, QStringLiteral("Cancel"), QStringLiteral("Return to Notepad")},
            {"chkCase", {8, 48, 89, 33}, QStringLiteral("Match &Case"), QStringLiteral("Case Sensitivity")},
            {"Frame1", {104, 48, 137, 41}, QStringLiteral("Direction"), {}},
            // The direction buttons' places follow their frame (see TheDirectionButtonsSitInsideTheirFrame).
            {"optDirection0", f.optDirection[0]->geometry(), QStringLiteral("&Up"), QStringLiteral("Search to Beginning of Document")},
            {"optDirection1", f.optDirection[1]->geometry(), QStringLiteral("&Down"), QStringLiteral("Search to End of Document")},
        };
        for (const Control& c : controls) {
            SCOPED_TRACE(c.name);
            // Controls are found by object name, so renaming any of these widgets fails the
            // lookup.
            auto* w = f.findChild<QWidget*>(QLatin1String(c.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), c.geometry);
            EXPECT_EQ(w->toolTip(), c.tooltip);
            QString caption;
            // The caption is read according to the widget's type. A widget of none of these types
            // keeps an empty caption.
            if (auto* label = qobject_cast<QLabel*>(w)) caption = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
            if (auto* frame = qobject_cast<QGroupBox*>(w)) caption = frame->title();
            if (auto* box = qobject_cast<QLineEdit*>(w)) caption = box->text();
            EXPECT_EQ(caption, c.caption);
            EXPECT_TRUE(w->isVisible());
        }
        EXPECT_EQ(f.optDirection[0]->parentWidget(), f.Frame1);
        EXPECT_EQ(f.optDirection[1]->parentWidget(), f.Frame1);
        // With Text1 as the label's buddy, the label's access key moves focus to the text box.
        EXPECT_EQ(f.Label1->buddy(), f.Text1);
        // cmdFind is the default button, which is why Enter in Text1 presses Find in
        // TextChangesMakeANewSearchAndEnableFind.
        EXPECT_TRUE(f.cmdFind->isDefault());
        f.close();
    });
}

TEST_F(FindDialogTest, AfterStartUpItOpensEmptyWithDownChosenAndMatchCaseOff) {
    // SearchDirection 1 means Down, matching optDirection[1]. Match case is stored as 0 or 1, not
    // as a bool.
    EXPECT_EQ(state().SearchDirection, 1);
    EXPECT_EQ(state().SearchMatchCase, 0);
    EXPECT_TRUE(state().SearchText.isEmpty());
    d->Text1->setSelection(0, 0);
    openFind([&](frmFind& f) {
        EXPECT_TRUE(f.optDirection[1]->isChecked());
        EXPECT_FALSE(f.optDirection[0]->isChecked());
        EXPECT_FALSE(f.chkCase->isChecked());
        EXPECT_TRUE(f.Text1->text().isEmpty());
        EXPECT_FALSE(f.cmdFind->isEnabled());
        EXPECT_TRUE(state().IsNewSearch);
        EXPECT_EQ(QApplication::focusWidget(), f.Text1);
        f.close();
    });
}

TEST_F(FindDialogTest, ItOpensWithTheInputSelectionOrElseTheLastSearchText) {
    d->Text1->setText(QStringLiteral("eThaare lekhantu"));
    // Selection start 2, length 4 in "eThaare lekhantu" gives "haar". Cancel then stores that text
    // as SearchText.
    d->Text1->setSelection(2, 4);
    openFind([&](frmFind& f) {
        EXPECT_EQ(f.Text1->text(), QStringLiteral("haar"));
        EXPECT_TRUE(f.cmdFind->isEnabled());
        QTest::mouseClick(f.cmdcancel, Qt::LeftButton);
    });
    EXPECT_EQ(state().SearchText, QStringLiteral("haar"));

    // An empty selection gives the dialog nothing, so it falls back to the stored "haar". Once
    // SearchText is cleared, it opens empty with Find disabled.
    d->Text1->setSelection(1, 0);
    openFind([&](frmFind& f) {
        EXPECT_EQ(f.Text1->text(), QStringLiteral("haar"));
        EXPECT_TRUE(f.cmdFind->isEnabled());
        f.close();
    });

    state().SearchText.clear();
    openFind([&](frmFind& f) {
        EXPECT_TRUE(f.Text1->text().isEmpty());
        EXPECT_FALSE(f.cmdFind->isEnabled());
        f.close();
    });
}

TEST_F(FindDialogTest, WithTheOutputPaneFocusedTheTextComesFromTheInputButTheOutputIsSearched) {
    d->Text1->setText(QStringLiteral("ka ka"));
    d->Text1->setSelection(0, 2);
    d->txtOutput->setFocus();
    d->txtOutput->setSelection(0, 0);
    // The input "ka ka" converts to " L L\r\n" in the output pane.
    ASSERT_EQ(d->txtOutput->text(), QStringLiteral(" L L\r\n"));
    openFind([&](frmFind& f) {
        EXPECT_EQ(f.Text1->text(), QStringLiteral("ka"));
        f.Text1->selectAll();
        // The lower-case "l" finds "L" at 1, then at 3, because match case is off. The input
        // pane's selection (0, 2) stays as it was, and no message is shown.
        QTest::keyClicks(f.Text1, QStringLiteral("l"));
        QTest::mouseClick(f.cmdFind, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());  // Find leaves the dialog open
        EXPECT_EQ(d->txtOutput->selStart(), 1);
        EXPECT_EQ(d->txtOutput->selLength(), 1);
        QTest::mouseClick(f.cmdFind, Qt::LeftButton);
        EXPECT_EQ(d->txtOutput->selStart(), 3);
        QTest::mouseClick(f.cmdcancel, Qt::LeftButton);
    });
    EXPECT_EQ(d->Text1->selStart(), 0);
    EXPECT_EQ(d->Text1->selLength(), 2);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FindDialogTest, TextChangesMakeANewSearchAndEnableFind) {
    d->Text1->setText(QStringLiteral("abab"));
    d->Text1->setSelection(0, 0);
    openFind([&](frmFind& f) {
        EXPECT_FALSE(f.cmdFind->isEnabled());
        // Enter while Find is disabled does nothing.
        QTest::keyClick(f.Text1, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(state().IsNewSearch);
        EXPECT_TRUE(state().SearchText.isEmpty());

        QTest::keyClicks(f.Text1, QStringLiteral("a"));
        EXPECT_TRUE(f.cmdFind->isEnabled());
        // A new search starts at the caret, so the first "a" is found at 0. The next Enter
        // continues past it, to 2.
        QTest::keyClick(f.Text1, Qt::Key_Return);  // Enter presses Find
        EXPECT_EQ(state().SearchText, QStringLiteral("a"));
        EXPECT_FALSE(state().IsNewSearch);
        EXPECT_EQ(d->Text1->selStart(), 0);
        QTest::keyClick(f.Text1, Qt::Key_Return);
        EXPECT_EQ(d->Text1->selStart(), 2);

        // Changing the text sets IsNewSearch, so the next search starts at the current selection
        // start, 2, rather than after it. That is why "ab" is found at 2.
        QTest::keyClicks(f.Text1, QStringLiteral("b"));  // a new text: the next search is fresh
        EXPECT_TRUE(state().IsNewSearch);
        EXPECT_EQ(state().SearchText, QStringLiteral("a"));  // stored only by Find or Cancel
        QTest::keyClick(f.Text1, Qt::Key_Return);
        EXPECT_EQ(d->Text1->selStart(), 2);  // "ab" right at the caret
        EXPECT_EQ(d->Text1->selLength(), 2);

        // Two Backspaces empty the box, and Find is disabled again.
        QTest::keyClick(f.Text1, Qt::Key_Backspace);
        QTest::keyClick(f.Text1, Qt::Key_Backspace);
        EXPECT_FALSE(f.cmdFind->isEnabled());
        f.close();
    });
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FindDialogTest, CancelStoresTheTypedTextAndFindNextSearchesForIt) {
    // Cancel stores the typed "ab" and the checked box, but runs no search. F3 then searches from
    // caret 0 with those settings and selects "ab" at 1.
    d->Text1->setText(QStringLiteral("xab"));
    d->Text1->setSelection(0, 0);
    openFind([&](frmFind& f) {
        QTest::keyClicks(f.Text1, QStringLiteral("ab"));
        QTest::mouseClick(f.chkCase, Qt::LeftButton);
        QTest::mouseClick(f.cmdcancel, Qt::LeftButton);
    });
    EXPECT_EQ(state().SearchText, QStringLiteral("ab"));
    EXPECT_EQ(state().SearchMatchCase, 1);
    EXPECT_EQ(d->Text1->selLength(), 0);  // no search ran

    activate(d);  // the offscreen platform does not hand the activation back by itself
    ASSERT_EQ(QApplication::focusWidget(), d->Text1);
    key(d->Text1, Qt::Key_F3);
    EXPECT_EQ(d->Text1->selStart(), 1);
    EXPECT_EQ(d->Text1->selLength(), 2);
}

TEST_F(FindDialogTest, EscIsCancel) {
    openFind([&](frmFind& f) {
        QTest::keyClicks(f.Text1, QStringLiteral("zz"));
        QTest::keyClick(f.Text1, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(state().SearchText, QStringLiteral("zz"));
}

TEST_F(FindDialogTest, TheCloseBoxStoresNothingAndTheDialogIsGone) {
    // The close box discards the typed "new", so SearchText keeps "kept". The check box click was
    // already stored when it was made.
    state().SearchText = QStringLiteral("kept");
    d->Text1->setSelection(0, 0);
    // QPointer becomes null once the dialog is deleted, which shows a fresh dialog is built at
    // each opening.
    QPointer<frmFind> dialog;
    openFind([&](frmFind& f) {
        dialog = &f;
        f.Text1->selectAll();
        QTest::keyClicks(f.Text1, QStringLiteral("new"));
        QTest::mouseClick(f.chkCase, Qt::LeftButton);  // a click stores at once, though
        EXPECT_EQ(state().SearchMatchCase, 1);
        EXPECT_TRUE(f.close());
    });
    EXPECT_TRUE(dialog.isNull());  // made at each opening, destroyed at each closing
    EXPECT_EQ(state().SearchText, QStringLiteral("kept"));
    EXPECT_EQ(state().SearchMatchCase, 1);
}

TEST_F(FindDialogTest, DirectionAndMatchCaseTakeEffectAtOnceAndPresetTheNextOpening) {
    d->Text1->setSelection(0, 0);
    openFind([&](frmFind& f) {
        // Each click writes SearchDirection or SearchMatchCase at once. The next opening reads
        // them back to set the buttons and the box.
        QTest::mouseClick(f.optDirection[0], Qt::LeftButton);
        EXPECT_EQ(state().SearchDirection, 0);
        QTest::mouseClick(f.chkCase, Qt::LeftButton);
        EXPECT_EQ(state().SearchMatchCase, 1);
        f.close();
    });
    openFind([&](frmFind& f) {
        EXPECT_TRUE(f.optDirection[0]->isChecked());
        EXPECT_FALSE(f.optDirection[1]->isChecked());
        EXPECT_TRUE(f.chkCase->isChecked());
        QTest::mouseClick(f.optDirection[1], Qt::LeftButton);
        EXPECT_EQ(state().SearchDirection, 1);
        QTest::mouseClick(f.chkCase, Qt::LeftButton);
        EXPECT_EQ(state().SearchMatchCase, 0);
        f.close();
    });
    openFind([&](frmFind& f) {
        EXPECT_TRUE(f.optDirection[1]->isChecked());
        EXPECT_FALSE(f.chkCase->isChecked());
        f.close();
    });
}

TEST_F(FindDialogTest, FindNextWithNoSearchTextOpensTheDialog) {
    d->Text1->setSelection(0, 0);
    ASSERT_TRUE(state().SearchText.isEmpty());
    // With no search text, F3 opens the dialog instead of searching. IsNewSearch is set, so the
    // first Find starts at the caret.
    whileFindIsOpen([&] { key(d->Text1, Qt::Key_F3); }, [&](frmFind& f) {
        EXPECT_TRUE(f.Text1->text().isEmpty());
        EXPECT_FALSE(f.cmdFind->isEnabled());
        EXPECT_TRUE(state().IsNewSearch);
        f.close();
    });
    // Selection (0, 3) takes the first three characters of the fixture's text.
    d->Text1->setSelection(0, 3);  // like Find, it takes the input pane's selection
    whileFindIsOpen([&] { d->mnuSearchFindNext->trigger(); }, [&](frmFind& f) {
        EXPECT_EQ(f.Text1->text(), QStringLiteral("eTh"));
        f.close();
    });
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FindDialogTest, CtrlFOpensItWithTheWholeSelectionHoweverLong) {
    QString text;
    // 5000 lines of "kathaa N\r\n" exceed 40000 characters. The dialog's text box must hold the
    // whole selection, including its line breaks, uncut, and Cancel stores all of it as
    // SearchText.
    for (int i = 0; i < 5000; ++i) text += QStringLiteral("kathaa %1\r\n").arg(i);
    ASSERT_GT(text.size(), 40000);
    d->Text1->setText(text);
    d->Text1->setSelection(0, d->Text1->textLength());
    whileFindIsOpen([&] { key(d->Text1, Qt::Key_F, Qt::ControlModifier); }, [&](frmFind& f) {
        EXPECT_EQ(f.Text1->text().size(), text.size());
        EXPECT_EQ(f.Text1->text(), text);
        EXPECT_TRUE(f.cmdFind->isEnabled());
        f.cmdcancel->click();
    });
    EXPECT_EQ(state().SearchText, text);
}

TEST_F(FindDialogTest, TheDirectionButtonsSitInsideTheirFrame) {
    openFind([&](frmFind& f) {
        // Each direction button must lie within the frame's contents rectangle, so neither covers
        // the frame's border or title.
        const QRect inside = f.Frame1->contentsRect();
        for (QRadioButton* option : f.optDirection) {
            const QRect g = option->geometry();
            EXPECT_TRUE(inside.contains(g)) << option->objectName().toStdString();
            // The whole caption shows, and the two stand apart, Up first.
            EXPECT_LE(option->sizeHint().width(), g.width()) << option->objectName().toStdString();
            EXPECT_GE(g.height(), option->fontMetrics().height()) << option->objectName().toStdString();
        }
        // Up lies wholly left of Down, and starts at least 16 pixels into the frame.
        EXPECT_LT(f.optDirection[0]->geometry().right(), f.optDirection[1]->geometry().left());
        EXPECT_GE(f.optDirection[0]->x(), 16);
        // The frame itself lies within the dialog.
        EXPECT_TRUE(f.rect().contains(f.Frame1->geometry()));
        f.close();
    });
}
