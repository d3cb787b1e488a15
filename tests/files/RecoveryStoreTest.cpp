/*
 * Tests for the recovery store and the copy format. encodeRecoveryCopy and decodeRecoveryCopy must
 * round-trip every field and reject anything cut short. A RecoveryStore writes copies into its own
 * folder under a shared base and holds a lock file there. takeLeftCopies claims the folders of
 * runs whose lock nobody holds; discardTakenCopies then deletes what was loaded and keeps what
 * could not be read. Further tests cover temporary files from interrupted writes, file modes under
 * any umask, and copies marked as possibly out of date.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "RecoveryStore.h"
#include "TestFiles.h"

namespace {

// Every field but the text is fixed, so copies made by this helper differ only in their text.
RecoveryCopy sampleCopy(const QString& text) {
    RecoveryCopy copy;
    copy.caption = QStringLiteral("/HOME/ME/LEKHA.TXT");
    copy.filePath = QStringLiteral("/home/me/lekha.txt");
    copy.lineBreak = QStringLiteral("\n");
    copy.utf8 = true;
    // The fields of fileOnDisk are opaque here; they only have to come back so that sameFileAs
    // still matches.
    copy.fileOnDisk = {QStringLiteral("/home/me/real/lekha.txt"), 1234, 1700000000123456789LL, 2049, 987654, 1700000001};
    copy.text = text;
    return copy;
}

// fileOnDisk is checked as a file identity through sameFileAs, plus its real path and size, rather
// than field by field.
void expectSameCopy(const RecoveryCopy& a, const RecoveryCopy& b) {
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.filePath, b.filePath);
    EXPECT_EQ(a.lineBreak, b.lineBreak);
    EXPECT_EQ(a.utf8, b.utf8);
    EXPECT_EQ(a.fileOnDisk.realPath, b.fileOnDisk.realPath);
    EXPECT_EQ(a.fileOnDisk.size, b.fileOnDisk.size);
    EXPECT_TRUE(a.fileOnDisk.sameFileAs(b.fileOnDisk));
    EXPECT_EQ(a.text, b.text);
}

}  // namespace

TEST(RecoveryCopyTest, EveryCharacterComesBack) {
    // These cover an empty text, CRLF, Unicode line and paragraph separators, noncharacters, a
    // lone CR, a character outside the basic plane and an unpaired surrogate; each must come back
    // unchanged.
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
    // Arbitrary bytes are rejected, not decoded as a copy.
    EXPECT_FALSE(decodeRecoveryCopy("not a copy at all").has_value());
}

TEST(RecoveryStoreTest, ARunningProgramsCopiesAreNeverTaken) {
    QTemporaryDir base;
    auto running = std::make_unique<RecoveryStore>(base.path());
    ASSERT_TRUE(running->write(1, sampleCopy(QStringLiteral("first"))));
    ASSERT_TRUE(running->write(2, sampleCopy(QStringLiteral("second"))));
    // The second write to slot 2 replaces the first, so only the latest text can be offered later.
    ASSERT_TRUE(running->write(2, sampleCopy(QStringLiteral("second, later"))));
    // Only for the user's eyes.
    EXPECT_EQ(modeOf(QFileInfo(running->fileOf(1)).path()), mode_t(0700));

    RecoveryStore second(base.path());
    // The running store still holds its lock, so a second store over the same base takes nothing,
    // and discarding with nothing taken leaves the running copies in place.
    EXPECT_TRUE(second.takeLeftCopies().empty());
    second.discardTakenCopies();
    EXPECT_TRUE(QFile::exists(running->fileOf(1)));

    // remove deletes the slot's copy at once.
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
    // Discarding what was taken removes the copy, its folder and its lock, leaving the base empty
    // even of hidden files.
    next.discardTakenCopies();
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(RecoveryStoreTest, AProgramWithoutCopiesLeavesNothing) {
    QTemporaryDir base;
    {
        RecoveryStore store(base.path());
        // Removing a slot that was never written creates nothing, not even the store's folder.
        store.remove(1);
        EXPECT_TRUE(QDir(base.path()).isEmpty());
        ASSERT_TRUE(store.write(1, sampleCopy(QStringLiteral("text"))));
        store.remove(1);
    }
    // After a write, a remove and the store's end, no folder or lock is left behind.
    EXPECT_TRUE(QDir(base.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

namespace {

// A folder as a program that stopped leaves it: its copies and an unheld lock file.
QString leftFolder(const QString& base, const QString& name) {
    // The lock file is written empty and nobody holds a lock on it.
    const QString folder = QDir(base).filePath(name);
    QDir().mkpath(folder);
    writeBytes(QDir(folder).filePath(QStringLiteral("lock")), "");
    return folder;
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

// In a container every run may get the same process id: the lock file of a killed run then names
// a running process, ours, with our name and host. Only the lock itself tells.
TEST(RecoveryStoreTest, ACrashedRunWhoseProcessIdIsTakenAgainIsStillOffered) {
    QTemporaryDir base;
    // The folder name and the lock contents both name this very process, so only the fact that no
    // lock is held can mark the run as stopped.
    const QString folder = leftFolder(base.path(), QStringLiteral("%1-abc").arg(QCoreApplication::applicationPid()));
    const QByteArray claim = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                             QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    ASSERT_TRUE(writeBytes(QDir(folder).filePath(QStringLiteral("lock")), claim));
    ASSERT_TRUE(writeBytes(QDir(folder).filePath(QStringLiteral("1.copy")), encodeRecoveryCopy(sampleCopy(QStringLiteral("left")))));
    RecoveryStore store(base.path());
    const std::vector<LeftCopy> left = store.takeLeftCopies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].copy.text, QStringLiteral("left"));
}

TEST(RecoveryStoreTest, CopiesItCannotReadAreListedAndNeverDeleted) {
    QTemporaryDir base;
    const QString folder = leftFolder(base.path(), QStringLiteral("1-left"));
    // Copies are listed in the order of their slot numbers: the garbled one, the oversized one,
    // then the good one.
    const QString garbled = QDir(folder).filePath(QStringLiteral("1.copy"));
    const QString huge = QDir(folder).filePath(QStringLiteral("2.copy"));
    const QString good = QDir(folder).filePath(QStringLiteral("3.copy"));
    QByteArray future = encodeRecoveryCopy(sampleCopy(QStringLiteral("x")));
    future[7] = 9;  // a later version's format
    ASSERT_TRUE(writeBytes(garbled, future));
    ASSERT_TRUE(writeBytes(huge, "x"));
    // Larger than any copy of a document the editor holds; sparse, so it takes no room.
    ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), RecoveryStore::kCopySizeLimit + 1), 0);
    ASSERT_TRUE(writeBytes(good, encodeRecoveryCopy(sampleCopy(QStringLiteral("good")))));

    {
        RecoveryStore store(base.path());
        const std::vector<LeftCopy> left = store.takeLeftCopies();
        ASSERT_EQ(left.size(), 3u);
        EXPECT_EQ(left[0].state, LeftCopy::State::Unreadable);
        EXPECT_EQ(left[0].file, garbled);
        EXPECT_EQ(left[1].state, LeftCopy::State::TooLarge);
        // For a copy over the limit, the entry reports the file's size instead of loading it.
        EXPECT_EQ(left[1].bytes, RecoveryStore::kCopySizeLimit + 1);
        EXPECT_EQ(left[2].state, LeftCopy::State::Loaded);
        EXPECT_EQ(left[2].copy.text, QStringLiteral("good"));
        store.discardTakenCopies();
    }
    // Only the loaded copy was deleted; the two it could not use stay, and the lock file is gone.
    EXPECT_EQ(namesIn(folder), (QStringList{QStringLiteral("1.copy"), QStringLiteral("2.copy")}));
    // And they are listed again at the next start.
    RecoveryStore next(base.path());
    EXPECT_EQ(next.takeLeftCopies().size(), 2u);
}

TEST(RecoveryStoreTest, AnInterruptedWriteIsOfferedWhenNewerAndWholeAndRemovedOtherwise) {
    QTemporaryDir base;
    const QString folder = leftFolder(base.path(), QStringLiteral("1-left"));
    // Each file is written, then its access and modification times are set age seconds in the
    // past.
    auto put = [&](const QString& name, const QByteArray& bytes, qint64 age) {
        const QString file = QDir(folder).filePath(name);
        writeBytes(file, bytes);
        const struct utimbuf times = {std::time(nullptr) - age, std::time(nullptr) - age};
        ::utime(QFile::encodeName(file).constData(), &times);
    };
    // Document 1: the newer copy was written whole, then the run was killed before the rename.
    put(QStringLiteral("1.copy"), encodeRecoveryCopy(sampleCopy(QStringLiteral("older"))), 60);
    // The temporary file is whole and newer than 1.copy, so both are offered and the newer one is
    // marked as interrupted.
    put(QStringLiteral(".1.copy.abcd1234.tmp"), encodeRecoveryCopy(sampleCopy(QStringLiteral("newer"))), 10);
    // Document 2: killed half way through its first copy.
    put(QStringLiteral(".2.copy.abcd5678.tmp"), encodeRecoveryCopy(sampleCopy(QStringLiteral("cut"))).left(20), 10);
    // Document 3: a stale unfinished write older than the copy that replaced it.
    put(QStringLiteral(".3.copy.abcd9999.tmp"), encodeRecoveryCopy(sampleCopy(QStringLiteral("stale"))), 60);
    // The stale temporary file for slot 3 and the cut one for slot 2 are both removed, while
    // 3.copy is offered.
    put(QStringLiteral("3.copy"), encodeRecoveryCopy(sampleCopy(QStringLiteral("latest"))), 10);

    RecoveryStore store(base.path());
    const std::vector<LeftCopy> left = store.takeLeftCopies();
    QStringList texts;
    for (const LeftCopy& l : left) texts << l.copy.text + (l.interrupted ? QStringLiteral(" (interrupted)") : QString());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("older"), QStringLiteral("newer (interrupted)"), QStringLiteral("latest")}));
    // Taking the copies deleted only the two rejected temporary files; the rest stay until
    // discardTakenCopies.
    EXPECT_EQ(namesIn(folder), (QStringList{QStringLiteral(".1.copy.abcd1234.tmp"), QStringLiteral("1.copy"),
                                            QStringLiteral("3.copy"), QStringLiteral("lock")}));
    store.discardTakenCopies();
    // Discarding removes the whole folder, the kept temporary file and the lock included.
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(RecoveryStoreTest, FoldersCopiesAndLocksAreTheUsersOnlyWhateverTheUmask) {
    // 0 keeps every permission bit, 022 is a common default and 0277 would even deny the owner
    // writing.
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0277)}) {
        SCOPED_TRACE(mask);
        QTemporaryDir base;
        const QString folder = QDir(base.path()).filePath(QStringLiteral("recovery"));
        // The umask is put back before the ASSERT so a failure cannot leave the changed mask for
        // later tests.
        const mode_t saved = ::umask(mask);
        RecoveryStore store(folder);
        const bool written = store.write(1, sampleCopy(QStringLiteral("private")));
        ::umask(saved);
        ASSERT_TRUE(written);
        const QString own = QFileInfo(store.fileOf(1)).path();
        EXPECT_EQ(modeOf(folder), mode_t(0700));
        EXPECT_EQ(modeOf(own), mode_t(0700));
        EXPECT_EQ(modeOf(store.fileOf(1)), mode_t(0600));
        EXPECT_EQ(modeOf(QDir(own).filePath(QStringLiteral("lock"))), mode_t(0600));
    }
}

TEST(RecoveryStoreTest, ACopyMarkedOutOfDateSaysSoUntilANewerOneIsWritten) {
    QTemporaryDir base;
    auto running = std::make_unique<RecoveryStore>(base.path());
    ASSERT_TRUE(running->write(1, sampleCopy(QStringLiteral("first"))));
    // Slot 1 is never written again after being marked, so its mark survives into the next run.
    running->markOutOfDate(1);
    ASSERT_TRUE(running->write(2, sampleCopy(QStringLiteral("second"))));
    running->markOutOfDate(2);
    // A write after the mark clears it, so slot 2 is offered with its new text and no mark.
    ASSERT_TRUE(running->write(2, sampleCopy(QStringLiteral("second, later"))));
    running.reset();
    RecoveryStore next(base.path());
    const std::vector<LeftCopy> left = next.takeLeftCopies();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].mayBeOutOfDate);
    EXPECT_FALSE(left[1].mayBeOutOfDate);
    EXPECT_EQ(left[1].copy.text, QStringLiteral("second, later"));
}
