// Options > My Words: the user's own words shown with their Roman spellings; words added and
// taken away through the dialog are written to the list atomically with its notes kept, Cancel
// changes nothing, and a list that cannot be read is told while the editor works on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "EngineText.h"
#include "MyWordsDialog.h"
#include "UserWordsFile.h"

namespace {

class MyWordsTest : public WithLexicon<FirstDocumentFixture> {
protected:
    static QByteArray contents() {
        QFile f(defaultUserWordsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(defaultUserWordsPath()).absolutePath()));
        QFile f(defaultUserWordsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString odia(const char* roman) const { return toQString(d->Converter().romanToUnicode(toU16View(QString::fromLatin1(roman)))); }
    bool userWord(const QString& w) const { return mdi->wordSource().userWords().contains(w.toStdU16String()); }
};

}  // namespace

TEST_F(MyWordsTest, AddedAndRemovedWordsAreWrittenWithTheListsNotes) {
    write("# my words\n");
    ui.answerUserWords(ScriptedUiServices::UserWordsEdit{{}, {QStringLiteral("bhaaShaa"), QStringLiteral("o.Diaa")}});
    chooseOption(d, d->mnuOptionsMyWords);
    ASSERT_EQ(ui.userWordsDialogs.size(), 1u);
    EXPECT_TRUE(ui.userWordsDialogs[0].empty());
    EXPECT_EQ(QString::fromUtf8(contents()), QStringLiteral("# my words\n") + odia("bhaaShaa") + QStringLiteral("\n") +
                                                  odia("o.Diaa") + QStringLiteral("\n"));
    EXPECT_TRUE(userWord(odia("bhaaShaa")));

    // The dialog shows each word with a Roman spelling that writes it.
    ui.answerUserWords(ScriptedUiServices::UserWordsEdit{{odia("bhaaShaa")}, {}});
    chooseOption(d, d->mnuOptionsMyWords);
    ASSERT_EQ(ui.userWordsDialogs.size(), 2u);
    const auto& shown = ui.userWordsDialogs[1];
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& w : shown) {
        EXPECT_EQ(toQString(d->Converter().romanToUnicode(toU16View(w.roman))), w.odia) << w.roman.toStdString();
    }
    EXPECT_EQ(shown[0].odia, odia("bhaaShaa"));
    EXPECT_EQ(QString::fromUtf8(contents()), QStringLiteral("# my words\n") + odia("o.Diaa") + QStringLiteral("\n"));
    EXPECT_FALSE(userWord(odia("bhaaShaa")));
    EXPECT_TRUE(userWord(odia("o.Diaa")));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(ui.allAnswersUsed());
}

TEST_F(MyWordsTest, CancelChangesNothing) {
    const QByteArray before = QByteArray("# mine\n") + odia("ghara").toUtf8() + "\n";
    write(before);
    const QDateTime written = QFileInfo(defaultUserWordsPath()).lastModified();
    ui.answerUserWords(std::nullopt);
    chooseOption(d, d->mnuOptionsMyWords);
    ASSERT_EQ(ui.userWordsDialogs.size(), 1u);
    ASSERT_EQ(ui.userWordsDialogs[0].size(), 1u);
    EXPECT_EQ(ui.userWordsDialogs[0][0].odia, odia("ghara"));
    EXPECT_EQ(contents(), before);
    EXPECT_EQ(QFileInfo(defaultUserWordsPath()).lastModified(), written);
    EXPECT_FALSE(userWord(odia("ghara")));  // read at start, before the file held it
}

TEST_F(MyWordsTest, AListThatCannotBeReadIsToldAndTheEditorWorksOn) {
    // Something at the list's place that is no file to read.
    ASSERT_TRUE(QDir().mkpath(defaultUserWordsPath()));
    ui.answerMessage(UiServices::Button::Ok);
    chooseOption(d, d->mnuOptionsMyWords);
    EXPECT_TRUE(ui.userWordsDialogs.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.contains(QStringLiteral("cannot be read"))) << ui.messages[0].text.toStdString();
    EXPECT_EQ(ui.messages[0].icon, UiServices::Icon::Warning);
    EXPECT_TRUE(QFileInfo(defaultUserWordsPath()).isDir());
    // Typing goes on, with its list.
    EXPECT_TRUE(suggestionsShowAfterTyping(d, QStringLiteral("bhasha")));
    QDir(defaultUserWordsPath()).removeRecursively();
}

TEST(MyWordsDialogTest, AddShowsTheOdiaOfWhatIsTypedAndRemoveTakesTheChosenWords) {
    const UiServices::UserWordOf wordOf = [](const QString& roman) {
        // A stand-in for the conversion: words of letters only.
        const bool word = !roman.isEmpty() && std::all_of(roman.begin(), roman.end(), [](QChar c) { return c.isLetter(); });
        return UiServices::UserWord{word ? roman.toUpper() : QString(), roman};
    };
    MyWordsDialog dialog({{QStringLiteral("A"), QStringLiteral("a")}, {QStringLiteral("B"), QStringLiteral("b")}}, wordOf);
    EXPECT_EQ(dialog.list()->count(), 2);
    EXPECT_FALSE(dialog.removeButton()->isEnabled());
    QTest::keyClicks(dialog.romanEdit(), QStringLiteral("kh"));
    EXPECT_EQ(dialog.odiaPreview()->text(), QStringLiteral("KH"));
    EXPECT_TRUE(dialog.addButton()->isEnabled());
    QTest::keyClick(dialog.romanEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.romanEdit()->text().isEmpty());
    // Neither a word listed already nor text that makes no word can be added.
    for (const char* typed : {"a", "1"}) {
        dialog.romanEdit()->setText(QString::fromLatin1(typed));
        EXPECT_FALSE(dialog.addButton()->isEnabled()) << typed;
    }
    dialog.list()->item(0)->setSelected(true);
    ASSERT_TRUE(dialog.removeButton()->isEnabled());
    QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
    const std::vector<UiServices::UserWord> expected = {{QStringLiteral("B"), QStringLiteral("b")},
                                                       {QStringLiteral("KH"), QStringLiteral("kh")}};
    EXPECT_EQ(dialog.words(), expected);
}
