#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "AtomicFileWrite.h"
#include "TestFiles.h"

class AtomicFileWriteTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.txt")});
}

TEST_F(AtomicFileWriteTest, KeepsPermissions) {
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
