// The one writer of files, on real files: who may write what, owners and links kept, files written
// in place where a rename would change them, and the leftovers of killed writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "SafeFileWriter.h"

namespace fs = std::filesystem;
using tamberlo::FileIdentity;
using tamberlo::ScopedWriteCalls;
using tamberlo::WriteCalls;
using tamberlo::WriteError;
using tamberlo::writeWholeFile;

namespace {

class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "tamberlo-write-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
        path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::permissions(path_, fs::perms::all, ignored);
        fs::remove_all(path_, ignored);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }
    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) names.insert(entry.path().filename().string());
        return names;
    }

private:
    fs::path path_;
};

void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct stat statOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Users that exist nowhere but in these tests: the administrator can become any of them.
constexpr uid_t kOwner = 64101;
constexpr uid_t kOther = 64102;
constexpr gid_t kSharedGroup = 64110;

// Runs `work` in a child process as user `uid` (in its own group and, when given, a shared
// one) and gives its exit status: what an ordinary user of the machine would meet.
int asUser(uid_t uid, gid_t extraGroup, const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {extraGroup};
        if (::setgroups(extraGroup ? 1 : 0, groups) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0) std::_Exit(90);
        std::_Exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// 0 when the write succeeded, else the error number it gave (EIO for a message).
int writeAs(uid_t uid, gid_t group, const std::string& path, const std::string& bytes) {
    return asUser(uid, group, [&] {
        const WriteError error = writeWholeFile(path, bytes);
        if (!error) return 0;
        return error.code ? error.code.value() : EIO;
    });
}

class AsOtherUsers : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can act as other users";
    }
};

}  // namespace

TEST_F(AsOtherUsers, AFileTheUserMayNotWriteIsNeverReplaced) {
    Folder shared;
    fs::permissions(shared.path(), fs::perms::all);  // 0777: anyone may make files here
    const std::string file = shared / "theirs.txt";
    put(file, "their text");
    ASSERT_EQ(::chown(file.c_str(), kOwner, kOwner), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);

    // The shell's `>>` would be refused; so is Save.
    EXPECT_EQ(writeAs(kOther, 0, file, "mine now"), EACCES);
    EXPECT_EQ(read(file), "their text");
    EXPECT_EQ(statOf(file).st_uid, kOwner);
    EXPECT_EQ(shared.entries(), std::set<std::string>{"theirs.txt"});
}

TEST_F(AsOtherUsers, AGroupSharedFileKeepsItsOwnerGroupAndMode) {
    Folder shared;
    fs::permissions(shared.path(), fs::perms::all);
    const std::string file = shared / "team.txt";
    put(file, "the team's text");
    ASSERT_EQ(::chown(file.c_str(), kOwner, kSharedGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    const ino_t inode = statOf(file).st_ino;

    EXPECT_EQ(writeAs(kOther, kSharedGroup, file, "edited by another member"), 0);
    EXPECT_EQ(read(file), "edited by another member");
    const struct stat after = statOf(file);
    EXPECT_EQ(after.st_uid, kOwner);
    EXPECT_EQ(after.st_gid, kSharedGroup);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
    EXPECT_EQ(after.st_ino, inode);  // written in place
    EXPECT_EQ(shared.entries(), std::set<std::string>{"team.txt"});
}

TEST_F(AsOtherUsers, AWritableFileInAFolderTheUserMayNotWriteIsWrittenInPlace) {
    Folder locked;
    const std::string file = locked / "notes.txt";
    put(file, "old notes");
    ASSERT_EQ(::chown(file.c_str(), kOther, kOther), 0);
    // The folder is the administrator's and closed to others; sticky, as /tmp is.
    ASSERT_EQ(::chmod(locked.path().c_str(), 01755), 0);

    EXPECT_EQ(writeAs(kOther, 0, file, "new notes, longer than the old"), 0);
    EXPECT_EQ(read(file), "new notes, longer than the old");
    EXPECT_EQ(statOf(file).st_uid, kOther);
    EXPECT_EQ(locked.entries(), std::set<std::string>{"notes.txt"});
}

TEST(SafeFileWriterTest, AFileWithOtherHardLinksIsWrittenInPlaceForEveryName) {
    Folder dir;
    put(dir / "a.txt", "shared text");
    fs::create_hard_link(dir / "a.txt", dir / "b.txt");
    FileIdentity written;
    ASSERT_FALSE(writeWholeFile(dir / "a.txt", "new text", &written));
    EXPECT_EQ(read(dir / "b.txt"), "new text");
    EXPECT_EQ(statOf(dir / "a.txt").st_ino, statOf(dir / "b.txt").st_ino);
    EXPECT_EQ(written.inode, statOf(dir / "a.txt").st_ino);
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"a.txt", "b.txt"}));
}

namespace {

int g_writes = 0;
// The first write of the new bytes fails half way, as a disk that fills up; later writes (the old
// bytes put back) go through.
ssize_t failsOnce(int fd, const void* data, size_t size) {
    if (++g_writes == 2) {
        const ssize_t n = ::write(fd, data, size / 2);
        if (n < 0) return n;
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, size);
}

}  // namespace

TEST(SafeFileWriterTest, AnInPlaceWriteThatFailsPutsTheOldBytesBack) {
    Folder dir;
    put(dir / "a.txt", "the old text");
    fs::create_hard_link(dir / "a.txt", dir / "b.txt");
    g_writes = 0;
    WriteError error;
    {
        ScopedWriteCalls failing(WriteCalls{failsOnce, ::fsync});
        error = writeWholeFile(dir / "a.txt", std::string(5000, 'n'));
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error.code, std::error_code(ENOSPC, std::generic_category()));
    EXPECT_EQ(read(dir / "a.txt"), "the old text");
    // The backup went with the success of putting the old bytes back.
    EXPECT_EQ(dir.entries(), (std::set<std::string>{"a.txt", "b.txt"}));
}

TEST(SafeFileWriterTest, ExtendedAttributesAndModeSurviveTheRename) {
    Folder dir;
    const std::string file = dir / "tagged.txt";
    put(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    if (::setxattr(file.c_str(), "user.tamberlo.note", "kept", 4, 0) != 0) {
        GTEST_SKIP() << "this file system keeps no user attributes";
    }
    const ino_t before = statOf(file).st_ino;
    ASSERT_FALSE(writeWholeFile(file, "new"));
    EXPECT_NE(statOf(file).st_ino, before);  // replaced by a rename
    char value[16] = {};
    EXPECT_EQ(::getxattr(file.c_str(), "user.tamberlo.note", value, sizeof value), 4);
    EXPECT_EQ(std::string(value), "kept");
    EXPECT_EQ(statOf(file).st_mode & 07777, 0640u);
}

TEST(SafeFileWriterTest, ANewFileGetsTheModeAskedForWhateverTheUmask) {
    Folder dir;
    const mode_t saved = ::umask(0);
    ASSERT_FALSE(writeWholeFile(dir / "private", "secret", nullptr, 0600));
    ASSERT_FALSE(writeWholeFile(dir / "ordinary", "text"));
    ::umask(saved);
    EXPECT_EQ(statOf(dir / "private").st_mode & 07777, 0600u);
    EXPECT_EQ(statOf(dir / "ordinary").st_mode & 07777, 0666u);
}

TEST(SafeFileWriterTest, TheTemporaryFileHasTheTargetsModeFromTheStart) {
    Folder dir;
    put(dir / "secret.txt", "old");
    ASSERT_EQ(::chmod((dir / "secret.txt").c_str(), 0600), 0);
    const mode_t saved = ::umask(022);
    tamberlo::SafeFileWriter writer(dir / "secret.txt");
    ASSERT_FALSE(writer.open());
    writer.write("new secret");
    ASSERT_FALSE(writer.temporary().empty());
    EXPECT_EQ(statOf(writer.temporary()).st_mode & 07777, 0600u);
    ASSERT_FALSE(writer.commit());
    ::umask(saved);
    EXPECT_EQ(read(dir / "secret.txt"), "new secret");
}

TEST(SafeFileWriterTest, LeftoversOfKilledWritesGoAtTheNextWriteButNotRunningOnesOrOtherFiles) {
    Folder dir;
    put(dir / "notes.txt", "notes");
    const std::set<std::string> userFiles = {"notes.txt", ".notes.txt.old", ".notes.txt.20240101", "other.txt"};
    for (const std::string& name : userFiles) put(dir / name, "keep");
    put(dir / ".notes.txt.k1lled00.tmp", "half a write");
    put(dir / ".notes.txt.k1lled01.bak", "old text of a killed in-place write");
    put(dir / ".other.txt.k1lled02.tmp", "another file's");
    // A write of another program still running holds its temporary file.
    put(dir / ".notes.txt.running0.tmp", "being written");
    const int held = ::open((dir / ".notes.txt.running0.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_FALSE(writeWholeFile(dir / "notes.txt", "new notes"));
    std::set<std::string> expected = userFiles;
    expected.insert({".other.txt.k1lled02.tmp", ".notes.txt.running0.tmp"});
    EXPECT_EQ(dir.entries(), expected);
    ::close(held);
}

TEST(SafeFileWriterTest, TheIdentityTellsAReplacementOfTheSameSizeAndTime) {
    Folder dir;
    const std::string file = dir / "doc.txt";
    FileIdentity written;
    ASSERT_FALSE(writeWholeFile(file, "abc", &written));
    const FileIdentity same = tamberlo::identifyFile(file);
    EXPECT_EQ(same.inode, written.inode);
    EXPECT_EQ(same.changedNs, written.changedNs);
    // Rewritten in place with the old time put back: only the change time tells.
    put(file, "xyz");
    const struct timespec times[2] = {{0, UTIME_OMIT}, {written.modifiedNs / 1000000000, written.modifiedNs % 1000000000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    const FileIdentity now = tamberlo::identifyFile(file);
    EXPECT_EQ(now.size, written.size);
    EXPECT_EQ(now.modifiedNs, written.modifiedNs);
    EXPECT_NE(now.changedNs, written.changedNs);
}
