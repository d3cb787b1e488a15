// The user's own words: the words accepted from the list are written to a plain UTF-8 list,
// atomically and without losing what the list held, read at the next start and ranked first.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TextPane.h"
#include "UserWordsFile.h"
#include "WordSuggestionSource.h"
#include "WordSuggestions.h"

namespace {

// An input pane with its list, the lexicon loaded and the user's words read from `path`.
struct Editor {
    explicit Editor(const QString& path) : source(TAMBERLO_LEXICON, userWordsFileAt(path)) {
        source.setReporter([this](const QString& text) { messages << text; });
        pane.resize(400, 200);
        pane.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return source.suggester() != nullptr; }, 10000));
    }
    // The list for a word typed in an empty pane.
    std::vector<tamberlo::suggest::Suggestion> listFor(const QString& word) {
        pane.clear();
        QTest::keyClicks(&pane, word);
        EXPECT_TRUE(suggestions.isShown());
        return suggestions.entries();
    }
    WordSuggestionSource source;
    TextPane pane;
    WordSuggestions suggestions{&pane, source};
    QStringList messages;
};

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QByteArray utf8(const std::u16string& odia) { return QString::fromStdU16String(odia).toUtf8(); }

class UserWordsKeptTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // In a folder that does not exist yet: the first write makes it.
    const QString path = dir.filePath(QStringLiteral("data/my-words.txt"));
};

}  // namespace

TEST_F(UserWordsKeptTest, AnAcceptedWordIsWrittenAndRanksFirstAtTheNextStart) {
    std::u16string chosen;
    {
        Editor editor(path);
        const auto entries = editor.listFor(QStringLiteral("bhasha"));
        ASSERT_GE(entries.size(), 3u);
        chosen = entries[2].odia;
        ASSERT_NE(entries[0].odia, chosen);
        QTest::keyClick(&editor.pane, Qt::Key_3, Qt::AltModifier);
        EXPECT_EQ(contents(path), utf8(chosen) + "\n");
        // Accepting it again adds no second line.
        editor.listFor(QStringLiteral("bhasha"));
        QTest::keyClick(&editor.pane, Qt::Key_1, Qt::AltModifier);
        EXPECT_EQ(contents(path), utf8(chosen) + "\n");
        EXPECT_TRUE(editor.messages.isEmpty());
    }
    Editor next(path);
    const auto entries = next.listFor(QStringLiteral("bhasha"));
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].odia, chosen);
    EXPECT_EQ(entries[0].source, tamberlo::suggest::Suggestion::Source::User);
}

TEST_F(UserWordsKeptTest, WhatTheListHeldAndTheUsersOwnEditsAreKept) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray written = "# words of my village\n\xE0\xAC\x98\xE0\xAC\xB0\nnot a word\n\n";  // ଘର
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(written);
    }
    Editor editor(path);
    EXPECT_TRUE(editor.source.userWords().contains(u"ଘର"));
    auto entries = editor.listFor(QStringLiteral("odia"));
    QTest::keyClick(&editor.pane, Qt::Key_Tab);
    const QByteArray afterFirst = written + utf8(entries[0].odia) + "\n";
    EXPECT_EQ(contents(path), afterFirst);

    // The user adds a word by hand while the editor runs; the next accepted word keeps it.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\xE0\xAC\x95\xE0\xAC\xA5\xE0\xAC\xBE\n");  // କଥା
    }
    entries = editor.listFor(QStringLiteral("bhasha"));
    QTest::keyClick(&editor.pane, Qt::Key_Tab);
    EXPECT_EQ(contents(path), afterFirst + "\xE0\xAC\x95\xE0\xAC\xA5\xE0\xAC\xBE\n" + utf8(entries[0].odia) + "\n");
    EXPECT_TRUE(editor.source.userWords().contains(u"କଥା"));
    EXPECT_TRUE(editor.messages.isEmpty());
}

TEST_F(UserWordsKeptTest, AListThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
    // Something at the list's place that is no file to read.
    ASSERT_TRUE(QDir().mkpath(path));
    Editor editor(path);
    ASSERT_EQ(editor.messages.size(), 1);
    EXPECT_TRUE(editor.messages[0].contains(QStringLiteral("cannot be read"))) << editor.messages[0].toStdString();
    const auto entries = editor.listFor(QStringLiteral("bhasha"));
    ASSERT_GE(entries.size(), 2u);
    QTest::keyClick(&editor.pane, Qt::Key_2, Qt::AltModifier);
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(editor.messages.size(), 1);
    // The word is the user's for this run all the same.
    EXPECT_EQ(editor.listFor(QStringLiteral("bhasha")).at(0).odia, entries[1].odia);
}
