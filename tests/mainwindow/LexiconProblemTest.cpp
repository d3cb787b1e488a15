// A missing or damaged lexicon: one clear message in the main window, and the editor works on
// without suggestions.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "AppFixture.h"
#include "WordSuggestions.h"

namespace {

class LexiconProblemTest : public AppFixture {
protected:
    // A main window whose lexicon is read from `path`, started as the program starts.
    void startWith(const QString& path) {
        mdi.reset();
        mdi = std::make_unique<frmMDI>(ui, path.toStdString());
        mdi->startUp();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(LexiconProblemTest, OneMessageThenTypingGoesOnWithoutAList) {
    ASSERT_TRUE(dir.isValid());
    QFile damaged(dir.filePath(QStringLiteral("damaged.lex")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("TMBLEX03 this is no word list at all, only a few bytes of something else");
    damaged.close();
    const struct {
        QString path;
        const char* says;
    } cases[] = {
        {dir.filePath(QStringLiteral("missing.lex")), "cannot read the word list"},
        {damaged.fileName(), "cannot be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ui.messages.clear();
        ui.answerMessage(UiServices::Button::Ok);
        startWith(c.path);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !ui.messages.empty(); }, 10000));
        const auto& m = ui.messages.front();
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("Word suggestions are off"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QString::fromLatin1(c.says))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(c.path)) << m.text.toStdString();
        EXPECT_EQ(m.title, kAppTitle);
        EXPECT_EQ(m.icon, UiServices::Icon::Warning);

        // The editor works on: typing converts, no list shows, Tab types a tab.
        frmNotePad* d = doc(1);
        activate(d);
        d->Text1->setFocus();
        type(d->Text1, QStringLiteral("bhasha"));
        auto* suggestions = d->findChild<WordSuggestions*>();
        ASSERT_NE(suggestions, nullptr);
        EXPECT_FALSE(suggestions->isShown());
        key(d->Text1, Qt::Key_Tab);
        EXPECT_EQ(d->Text1->toPlainText(), QStringLiteral("bhasha\t"));
        EXPECT_FALSE(d->txtOutput->toPlainText().isEmpty());
        // Once: more typing and more windows bring no second message.
        mdi->NewDocument();
        type(doc(2)->Text1, QStringLiteral("odia"));
        QTest::qWait(200);
        EXPECT_EQ(ui.messages.size(), 1u);
    }
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(LexiconProblemTest, AGoodLexiconBringsNoMessage) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return mdi->wordSource().ready(); }, 10000));
    QTest::qWait(100);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_NE(mdi->wordSource().suggester(), nullptr);
}
