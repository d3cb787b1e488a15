// Options > Word Suggestions: on by default, one choice for every document window, kept across
// runs; off, typing shows no list.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>

#include "AppFixture.h"
#include "WordSuggestions.h"

namespace {

class WordSuggestionsOptionTest : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return mdi->wordSource().suggester() != nullptr; }, 10000))
            << mdi->wordSource().error().toStdString();
    }
    static void toggle(frmNotePad* d) {
        emit d->mnuOptions->aboutToShow();
        d->mnuOptionsWordSuggestions->trigger();
    }
    static bool checked(frmNotePad* d) {
        emit d->mnuOptions->aboutToShow();
        return d->mnuOptionsWordSuggestions->isChecked();
    }
    // Types a loose word at the end of the window's input pane; whether a list shows for it.
    bool listShowsAfterTyping(frmNotePad* d) {
        activate(d);
        d->Text1->setFocus();
        d->Text1->selectAll();
        type(d->Text1, QStringLiteral("bhasha"));
        auto* suggestions = d->findChild<WordSuggestions*>();
        EXPECT_NE(suggestions, nullptr);
        const bool shown = suggestions && suggestions->isShown();
        if (suggestions) suggestions->hide();
        return shown;
    }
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
    mdi.reset();
    mdi = std::make_unique<frmMDI>(ui);
    mdi->startUp();
    ASSERT_TRUE(QTest::qWaitFor([this] { return mdi->wordSource().suggester() != nullptr; }, 10000));
    EXPECT_FALSE(checked(doc(1)));
    EXPECT_FALSE(listShowsAfterTyping(doc(1)));
    toggle(doc(1));
    EXPECT_TRUE(QSettings().value(QStringLiteral("Options/WordSuggestions")).toBool());
    EXPECT_TRUE(listShowsAfterTyping(doc(1)));
}
