// Options > Word Suggestions: on by default, one choice for every document window, kept across
// runs; off, typing shows no list.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>

#include "AppFixture.h"

namespace {

class WordSuggestionsOptionTest : public WithLexicon<AppFixture> {
protected:
    static void toggle(frmNotePad* d) { chooseOption(d, d->mnuOptionsWordSuggestions); }
    static bool checked(frmNotePad* d) { return optionChecked(d, d->mnuOptionsWordSuggestions); }
    // Types a loose word in the window's input pane; whether a list shows for it.
    bool listShowsAfterTyping(frmNotePad* d) { return suggestionsShowAfterTyping(d, QStringLiteral("bhasha")); }
};

}  // namespace

TEST_F(WordSuggestionsOptionTest, OnByDefaultThenOneChoiceForEveryWindowKeptInTheStore) {
    mdi->NewDocument();
    frmNotePad* a = doc(1);
    frmNotePad* b = doc(2);
    EXPECT_EQ(a->mnuOptionsWordSuggestions->text(), QStringLiteral("Word &Suggestions"));
    EXPECT_TRUE(a->mnuOptionsWordSuggestions->isCheckable());
    EXPECT_TRUE(checked(a));
    EXPECT_TRUE(listShowsAfterTyping(a));

    toggle(a);
    EXPECT_FALSE(checked(b));
    EXPECT_FALSE(QSettings().value(QStringLiteral("Options/WordSuggestions"), true).toBool());
    for (frmNotePad* d : {a, b}) {
        SCOPED_TRACE(d->Tag().toStdString());
        EXPECT_FALSE(listShowsAfterTyping(d));
        EXPECT_EQ(d->Text1->toPlainText(), QStringLiteral("bhasha"));
    }
    mdi->NewDocument();
    EXPECT_FALSE(listShowsAfterTyping(doc(3)));

    // The next run starts without the list; turning it back on brings it back.
    startAgain();
    ASSERT_NO_FATAL_FAILURE(waitForLexicon());
    EXPECT_FALSE(checked(doc(1)));
    EXPECT_FALSE(listShowsAfterTyping(doc(1)));
    toggle(doc(1));
    EXPECT_TRUE(QSettings().value(QStringLiteral("Options/WordSuggestions")).toBool());
    EXPECT_TRUE(listShowsAfterTyping(doc(1)));
}
