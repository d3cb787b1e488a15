/*
 * Checks writeFileAtomically by what it leaves on disk: contents, inode, mode, owner and the
 * folder listing. A successful save puts a new file in place of the old one and keeps permissions
 * and owner. It writes through symbolic links, even relative ones in linked folders, to the file
 * they name. A failed save returns false with a message and leaves the old file whole with no
 * temporary file behind. Failing targets include read-only files, folders, missing folders, link
 * loops, pipes, devices, write or flush errors injected through ScopedWriteCalls, and a real full
 * tmpfs. Tests needing root skip otherwise.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "AtomicFileWrite.h"
#include "TestFiles.h"

class AtomicFileWriteTest : public ::testing::Test {
protected:
    // Names inside the fixture's temporary folder, which is removed with the fixture.
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(AtomicFileWriteTest, ReplacesAFileWithANewOne) {
    const QString file = path(QStringLiteral("doc.txt"));
    QString error;
    ASSERT_TRUE(writeFileAtomically(file, "first", &error)) << error.toStdString();
    EXPECT_EQ(readBytes(file), QByteArray("first"));
    const ino_t before = inodeOf(file);
    ASSERT_TRUE(writeFileAtomically(file, "second, longer", &error)) << error.toStdString();
    EXPECT_EQ(readBytes(file), QByteArray("second, longer"));
    // A new file took the old one's place: the old one was never emptied and rewritten.
    EXPECT_NE(inodeOf(file), before);
    // Hidden files are listed too, so a leftover temporary file would show here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.txt")});
}

TEST_F(AtomicFileWriteTest, KeepsPermissions) {
    // Each mode is set on an existing file before the save; 0755 also checks that the execute bits
    // survive.
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        SCOPED_TRACE(mode);
        const QString file = path(QStringLiteral("mode.txt"));
        ASSERT_TRUE(writeBytes(file, "old"));
        ASSERT_TRUE(setMode(file, mode));
        QString error;
        ASSERT_TRUE(writeFileAtomically(file, "new", &error)) << error.toStdString();
        EXPECT_EQ(modeOf(file), mode);
        EXPECT_EQ(readBytes(file), QByteArray("new"));
    }
}

TEST_F(AtomicFileWriteTest, WritesTheFileALinkNamesAndKeepsTheLink) {
    const QString target = path(QStringLiteral("target.txt"));
    const QString link = path(QStringLiteral("link.txt"));
    const QString linkToLink = path(QStringLiteral("link2.txt"));
    const QString dangling = path(QStringLiteral("dangling.txt"));
    const QString missing = path(QStringLiteral("made-through-link.txt"));
    ASSERT_TRUE(writeBytes(target, "old"));
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QFile::link(link, linkToLink));
    ASSERT_TRUE(QFile::link(missing, dangling));

    struct Case {
        QString through;
        QString written;
    };
    // One link, a chain of two links, and a dangling link. writeTarget follows each chain to its
    // final name, and for the dangling one the save creates the missing file.
    for (const Case& c : {Case{link, target}, Case{linkToLink, target}, Case{dangling, missing}}) {
        SCOPED_TRACE(c.through.toStdString());
        EXPECT_EQ(writeTarget(c.through), c.written);
        QString error;
        ASSERT_TRUE(writeFileAtomically(c.through, "via " + QFileInfo(c.through).fileName().toUtf8(), &error))
            << error.toStdString();
        EXPECT_TRUE(QFileInfo(c.through).isSymLink());
        EXPECT_EQ(readBytes(c.written), "via " + QFileInfo(c.through).fileName().toUtf8());
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(AtomicFileWriteTest, AFailedWriteLeavesEverythingAsItWas) {
    const QString readOnly = path(QStringLiteral("read-only.txt"));
    ASSERT_TRUE(writeBytes(readOnly, "keep me"));
    ASSERT_TRUE(setMode(readOnly, 0444));
    const QString folder = path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString loopA = path(QStringLiteral("loop-a"));
    const QString loopB = path(QStringLiteral("loop-b"));
    ASSERT_TRUE(QFile::link(loopB, loopA));
    ASSERT_TRUE(QFile::link(loopA, loopB));

    // A read-only file, a folder, a path in a folder that does not exist, and a link loop; each
    // must fail with a nonempty message.
    for (const QString& target : {readOnly, folder, path(QStringLiteral("no-such-folder/new.txt")), loopA}) {
        SCOPED_TRACE(target.toStdString());
        QString error;
        EXPECT_FALSE(writeFileAtomically(target, "new", &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(readBytes(readOnly), QByteArray("keep me"));
    EXPECT_EQ(modeOf(readOnly), mode_t(0444));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(loopA).isSymLink());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("loop-a"), QStringLiteral("loop-b"), QStringLiteral("read-only.txt")}));
}

namespace {

// Write layers that fail as a full or failing disk does.
ssize_t fullFromTheStart(int, const void*, size_t) {
    // Fails every call before any byte is written.
    errno = ENOSPC;
    return -1;
}
ssize_t fullAfterSomeBytes(int fd, const void* data, size_t size) {
    // The counter is thread_local and never reset, so it carries over across calls and cases. An
    // odd-numbered call with more than 4 bytes writes half and returns that short count; every
    // other call fails with ENOSPC.
    static thread_local int calls = 0;
    if (size > 4 && ++calls % 2 == 1) return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
}
// Claims every byte while only half reached the file, as a buffered layer that lost its last
// flush would.
ssize_t losesTheTail(int fd, const void* data, size_t size) {
    // For 9000 bytes only 4500 reach the file while 9000 is returned, and the test expects the
    // save to notice anyway.
    const ssize_t n = ::write(fd, data, size / 2);
    return n < 0 ? n : static_cast<ssize_t>(size);
}
// Stands in for fsync.
int flushFails(int) {
    errno = EIO;
    return -1;
}

}  // namespace

TEST_F(AtomicFileWriteTest, AWriteThatFailsOnTheWayLeavesTheOldBytes) {
    struct Case {
        const char* name;
        WriteCalls calls;
        QString reason;
    };
    // The real write and fsync, so each case replaces only one of them.
    const WriteCalls system = systemWriteCalls();
    const Case cases[] = {
        {"disk full at once", {fullFromTheStart, system.fsync}, QString::fromLocal8Bit(std::strerror(ENOSPC))},
        {"disk full half way", {fullAfterSomeBytes, system.fsync}, QString::fromLocal8Bit(std::strerror(ENOSPC))},
        {"flush fails", {system.write, flushFails}, QString::fromLocal8Bit(std::strerror(EIO))},
        {"tail lost", {losesTheTail, system.fsync}, QStringLiteral("Only 4500 of 9000 bytes were written.")},
    };
    // Larger than the 4-byte threshold in fullAfterSomeBytes, so it takes the half-write path.
    const QByteArray newBytes(9000, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QStringLiteral("doc.txt"));
        ASSERT_TRUE(writeBytes(file, "the old text, 25 bytes..."));
        const ino_t before = inodeOf(file);
        const QString fresh = path(QStringLiteral("never-written.txt"));
        QString error;
        {
            // The failing calls apply only inside this block; the checks after it and the final
            // save use the real ones.
            ScopedWriteCalls failing(c.calls);
            EXPECT_FALSE(writeFileAtomically(file, newBytes, &error));
            EXPECT_EQ(error, c.reason);
            // A save to a name that does not exist yet must fail too, without leaving that name
            // behind.
            EXPECT_FALSE(writeFileAtomically(fresh, newBytes, &error));
        }
        EXPECT_EQ(readBytes(file), QByteArray("the old text, 25 bytes..."));
        // The same inode shows the old file was neither replaced nor rewritten in place.
        EXPECT_EQ(inodeOf(file), before);
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.txt")});
    }
    // With the disk back, the same write goes through.
    QString error;
    EXPECT_TRUE(writeFileAtomically(path(QStringLiteral("doc.txt")), newBytes, &error)) << error.toStdString();
    EXPECT_EQ(readBytes(path(QStringLiteral("doc.txt"))), newBytes);
}

// A real small file system, filled up: only when the tests run as the administrator.
class SmallDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Mounting needs effective uid 0; if the mount still fails, the test skips rather than
        // fails.
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
        ASSERT_TRUE(dir.isValid());
        const QByteArray where = QFile::encodeName(dir.path());
        if (::mount("tamberlo-test", where.constData(), "tmpfs", 0, "size=64k") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted = true;
    }
    void TearDown() override {
        // MNT_DETACH unmounts even while something still holds the mount, before QTemporaryDir
        // removes the folder.
        if (mounted) ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    // Fills the disk, then frees `freeBytes` of it again.
    void fillLeaving(qint64 freeBytes) {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // Stops at the first short write or failed flush, that is, when the disk is full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        const qint64 size = QFileInfo(filler).size();
        ASSERT_GT(size, freeBytes);
        // Shrinking the filler frees about freeBytes; the assertion above makes sure the filler
        // holds that much to give back.
        ASSERT_TRUE(QFile::resize(filler.fileName(), size - freeBytes));
    }
    QTemporaryDir dir;
    bool mounted = false;
};

TEST_F(SmallDiskTest, AFullDiskKeepsTheOldFileWhole) {
    const QString file = dir.filePath(QStringLiteral("doc.txt"));
    ASSERT_TRUE(writeBytes(file, "the old text, 25 bytes..."));
    // With about 8192 bytes free, the 9000-byte save cannot fit, while the 3000-byte one below
    // can.
    fillLeaving(8192);
    QString error;
    EXPECT_FALSE(writeFileAtomically(file, QByteArray(9000, 'n'), &error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(readBytes(file), QByteArray("the old text, 25 bytes..."));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("doc.txt"), QStringLiteral("filler")}));
    // What fits is written.
    EXPECT_TRUE(writeFileAtomically(file, QByteArray(3000, 's'), &error)) << error.toStdString();
    EXPECT_EQ(readBytes(file), QByteArray(3000, 's'));
}

TEST_F(AtomicFileWriteTest, ARelativeLinkInALinkedFolderIsReadFromItsRealFolder) {
    // a -> real/deep/a, and real/deep/a/l.txt -> ../t.txt names real/deep/t.txt, not the t.txt
    // beside a.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("real/deep/a"))));
    // The link's relative target is resolved from its own folder, so "a" names real/deep/a.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/deep/a"), path(QStringLiteral("a"))));
    // ::symlink stores "../t.txt" exactly; it resolves from real/deep/a, naming real/deep/t.txt.
    ASSERT_EQ(::symlink("../t.txt", QFile::encodeName(path(QStringLiteral("real/deep/a/l.txt"))).constData()), 0);
    ASSERT_TRUE(writeBytes(path(QStringLiteral("real/deep/t.txt")), "deep"));
    ASSERT_TRUE(writeBytes(path(QStringLiteral("t.txt")), "unrelated"));
    const QString real = QFileInfo(path(QStringLiteral("real/deep/t.txt"))).canonicalFilePath();

    const QString through = path(QStringLiteral("a/l.txt"));
    EXPECT_EQ(writeTarget(through), real);
    QString error;
    // On success the stamp holds the real path written and the size: 5 for "saved".
    FileStamp stamp;
    ASSERT_TRUE(writeFileAtomically(through, "saved", &error, &stamp)) << error.toStdString();
    EXPECT_EQ(readBytes(real), QByteArray("saved"));
    EXPECT_EQ(readBytes(path(QStringLiteral("t.txt"))), QByteArray("unrelated"));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("real/deep/a/l.txt"))).isSymLink());
    EXPECT_EQ(stamp.realPath, real);
    EXPECT_EQ(stamp.size, 5);
    // A new file through the linked folder goes into the real folder.
    EXPECT_EQ(writeTarget(path(QStringLiteral("a/new.txt"))),
              QFileInfo(path(QStringLiteral("real/deep/a"))).canonicalFilePath() + QStringLiteral("/new.txt"));
}

TEST_F(AtomicFileWriteTest, APipeOrADeviceIsNeverReplaced) {
    const QString pipe = path(QStringLiteral("pipe"));
    // The save must refuse a named pipe with "It is not a regular file." and leave it a pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    QStringList targets{pipe};
    const QString device = path(QStringLiteral("device"));
    if (::geteuid() == 0) {
        // The administrator could replace the device itself: one of our own, like /dev/null.
        ASSERT_EQ(::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
    } else {
        // Without root, a link to /dev/null, so the check must look at what the link names.
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    }
    targets << device;
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        QString error;
        EXPECT_FALSE(writeFileAtomically(target, "text", &error));
        EXPECT_EQ(error, QStringLiteral("It is not a regular file."));
    }
    struct stat st {};
    // lstat checks the pipe itself, while stat follows the device link in the non-root case.
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::stat(QFile::encodeName(device).constData(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // Only the pipe and the device remain; QDir::System makes both special files show, and no
    // temporary file may.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

TEST_F(AtomicFileWriteTest, TheAdministratorSavingKeepsTheOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a file to another user";
    const QString file = path(QStringLiteral("theirs.txt"));
    ASSERT_TRUE(writeBytes(file, "their text"));
    // Ids that need no user entry; the new file must carry them rather than root's.
    ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 4321, 4322), 0);
    ASSERT_TRUE(setMode(file, 0640));
    QString error;
    ASSERT_TRUE(writeFileAtomically(file, "edited by root", &error)) << error.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    // The 07777 mask keeps the permission bits and drops the file type.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readBytes(file), QByteArray("edited by root"));
}
