#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "RecoveryStore.h"
#include "TestFiles.h"

namespace {

RecoveryCopy sampleCopy(const QString& text) {
    RecoveryCopy copy;
    copy.caption = QStringLiteral("/HOME/ME/LEKHA.TXT");
    copy.filePath = QStringLiteral("/home/me/lekha.txt");
    copy.lineBreak = QStringLiteral("\n");
    copy.utf8 = true;
    copy.fileOnDisk = {QStringLiteral("/home/me/real/lekha.txt"), 1234, 1700000000123456789LL};
    copy.text = text;
    return copy;
}

void expectSameCopy(const RecoveryCopy& a, const RecoveryCopy& b) {
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.filePath, b.filePath);
    EXPECT_EQ(a.lineBreak, b.lineBreak);
    EXPECT_EQ(a.utf8, b.utf8);
    EXPECT_EQ(a.fileOnDisk.realPath, b.fileOnDisk.realPath);
    EXPECT_EQ(a.fileOnDisk.size, b.fileOnDisk.size);
    EXPECT_EQ(a.fileOnDisk.modifiedNs, b.fileOnDisk.modifiedNs);
    EXPECT_EQ(a.text, b.text);
}

}  // namespace

TEST(RecoveryCopyTest, EveryCharacterComesBack) {
    const QString texts[] = {
        QString(),
        QStringLiteral("eThaare lekhantu\r\nka kha"),
        QStringLiteral("breaks \u2028 \u2029 \uFDD0 \uFDD1 lone CR \r in a line, emoji \U0001F600"),
        QString(QChar(0xD800)) + QStringLiteral(" a lone surrogate"),
    };
    for (const QString& text : texts) {
        const RecoveryCopy copy = sampleCopy(text);
        const QByteArray bytes = encodeRecoveryCopy(copy);
        const std::optional<RecoveryCopy> back = decodeRecoveryCopy(bytes);
        ASSERT_TRUE(back.has_value());
        expectSameCopy(*back, copy);
        // A copy cut short (the power went during a write by some other means) is no copy.
        EXPECT_FALSE(decodeRecoveryCopy(bytes.left(bytes.size() - 1)).has_value());
    }
    EXPECT_FALSE(decodeRecoveryCopy("not a copy at all").has_value());
}

TEST(RecoveryStoreTest, ARunningProgramsCopiesAreNeverTaken) {
    QTemporaryDir base;
    auto running = std::make_unique<RecoveryStore>(base.path());
    ASSERT_TRUE(running->write(1, sampleCopy(QStringLiteral("first"))));
    ASSERT_TRUE(running->write(2, sampleCopy(QStringLiteral("second"))));
    ASSERT_TRUE(running->write(2, sampleCopy(QStringLiteral("second, later"))));
    // Only for the user's eyes.
    EXPECT_EQ(modeOf(QFileInfo(running->fileOf(1)).path()), mode_t(0700));

    RecoveryStore second(base.path());
    EXPECT_TRUE(second.takeLeftCopies().empty());
    second.discardTakenCopies();
    EXPECT_TRUE(QFile::exists(running->fileOf(1)));

    running->remove(1);
    EXPECT_FALSE(QFile::exists(running->fileOf(1)));
    // The program stops without its documents being decided: the copies stay for the next run.
    running.reset();
    RecoveryStore next(base.path());
    const std::vector<LeftCopy> left = next.takeLeftCopies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].copy.text, QStringLiteral("second, later"));
    // While one program holds them, no other is offered them too.
    RecoveryStore third(base.path());
    EXPECT_TRUE(third.takeLeftCopies().empty());
    next.discardTakenCopies();
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(RecoveryStoreTest, AProgramWithoutCopiesLeavesNothing) {
    QTemporaryDir base;
    {
        RecoveryStore store(base.path());
        store.remove(1);
        EXPECT_TRUE(QDir(base.path()).isEmpty());
        ASSERT_TRUE(store.write(1, sampleCopy(QStringLiteral("text"))));
        store.remove(1);
    }
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}
