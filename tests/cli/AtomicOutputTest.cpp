/*
 * Tests the writer that makes the converter's outputs atomic: bytes go to a temporary file beside
 * the target, and only commit puts them in the target's place, while a writer destroyed or
 * discarded without commit leaves the target as it was. Each test runs in its own TempDir and
 * compares the directory's entries afterwards, so a temporary left behind fails it. The wrapper
 * turns the writer's results into std::error_code, which is false on success, so
 * ASSERT_FALSE(open()) and ASSERT_FALSE(commit()) assert success.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "SafeFileWriter.h"
#include "TempDir.h"

namespace fs = std::filesystem;

namespace {

// The converter's -o OUTPUT and document outputs, as it writes them: through the one writer,
// its errors taken as system error codes.
class AtomicOutputFile {
public:
    explicit AtomicOutputFile(const fs::path& target) : writer_(target.string()) { writer_.removeTemporaryOnSignal(); }
    std::error_code open() { return writer_.open().asCode(); }
    void write(std::string_view bytes) { writer_.write(bytes); }
    std::error_code commit() { return writer_.commit().asCode(); }
    void discard() { writer_.discard(); }
    fs::path temporaryPath() const { return writer_.temporary(); }

private:
    tamberlo::SafeFileWriter writer_;
};

using Names = std::set<std::string>;

TEST(AtomicOutputTest, CommitReplacesTheTargetAndLeavesNothingElse) {
    TempDir dir;
    dir.write("out.txt", "an older and longer content\n");
    {
        AtomicOutputFile file(dir / "out.txt");
        ASSERT_FALSE(file.open());
        // The temporary must sit in the target's own directory, so that replacing the target is a
        // rename within one file system.
        EXPECT_EQ(file.temporaryPath().parent_path(), dir.path());
        file.write("new ");
        file.write("text");
        // Before commit the target keeps its old content, although bytes have been written.
        EXPECT_EQ(dir.read("out.txt"), "an older and longer content\n");
        ASSERT_FALSE(file.commit());
    }
    // The longer old content leaves no tail, so the target was replaced, not overwritten in place.
    EXPECT_EQ(dir.read("out.txt"), "new text");
    EXPECT_EQ(dir.entries(), Names{"out.txt"});
}

TEST(AtomicOutputTest, CreatesATargetThatDidNotExist) {
    TempDir dir;
    AtomicOutputFile file(dir / "new.txt");
    ASSERT_FALSE(file.open());
    // The length is given explicitly so the NUL byte is kept; bytes are written unchanged.
    file.write(std::string("a\0b", 3));
    ASSERT_FALSE(file.commit());
    EXPECT_EQ(dir.read("new.txt"), std::string("a\0b", 3));
    EXPECT_EQ(dir.entries(), Names{"new.txt"});
}

TEST(AtomicOutputTest, WithoutCommitTheTargetIsUntouched) {
    for (const bool explicitDiscard : {true, false}) {
        TempDir dir;
        dir.write("out.txt", "keep me");
        {
            AtomicOutputFile file(dir / "out.txt");
            ASSERT_FALSE(file.open());
            file.write("half");
            // Two entries while open: the target and the temporary.
            EXPECT_EQ(dir.entries().size(), 2u);
            if (explicitDiscard) file.discard();
        }
        EXPECT_EQ(dir.read("out.txt"), "keep me") << "explicit discard " << explicitDiscard;
        EXPECT_EQ(dir.entries(), Names{"out.txt"}) << "explicit discard " << explicitDiscard;
    }
}

TEST(AtomicOutputTest, KeepsTheTargetsPermissions) {
    TempDir dir;
    dir.write("out.txt", "old");
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(dir / "out.txt", mode);
    AtomicOutputFile file(dir / "out.txt");
    ASSERT_FALSE(file.open());
    file.write("new");
    ASSERT_FALSE(file.commit());
    EXPECT_EQ(fs::status(dir / "out.txt").permissions(), mode);
}

// Writing through a link writes the file it names, whether that file is there or not, and
// leaves the link a link.
TEST(AtomicOutputTest, WritesTheFileALinkNames) {
    const struct {
        const char* name;
        bool exists;
    } cases[] = {{"real.txt", true}, {"new.txt", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.exists) dir.write(c.name, "old");
        // The link's target is relative, so it resolves inside the temporary directory, to a file
        // that may not exist yet.
        fs::create_symlink(c.name, dir / "link.txt");
        AtomicOutputFile file(dir / "link.txt");
        ASSERT_FALSE(file.open());
        file.write("new");
        ASSERT_FALSE(file.commit());
        EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
        EXPECT_EQ(dir.read(c.name), "new");
        // No temporary remains and the link was not replaced by a regular file.
        EXPECT_EQ(dir.entries(), (Names{"link.txt", c.name}));
    }
}

TEST(AtomicOutputTest, FailsToOpenWhereTheTargetCannotBeWritten) {
    TempDir dir;
    fs::create_directory(dir / "folder");
    dir.write("read-only.txt", "old");
    fs::permissions(dir / "read-only.txt", fs::perms::owner_read | fs::perms::others_read);
    // Two links naming each other form a loop that cannot be resolved.
    fs::create_symlink("a", dir / "loop");
    fs::create_symlink("loop", dir / "a");
    const struct {
        fs::path target;
        std::errc error;
    } cases[] = {
        {dir / "missing" / "out.txt", std::errc::no_such_file_or_directory},
        {dir / "folder", std::errc::is_a_directory},
        {dir / "read-only.txt", std::errc::permission_denied},
        {dir / "loop", std::errc::too_many_symbolic_link_levels},
    };
    for (const auto& c : cases) {
        AtomicOutputFile file(c.target);
        EXPECT_EQ(file.open(), std::make_error_code(c.error)) << c.target;
        // Commit after a failed open also reports an error rather than creating the target.
        EXPECT_TRUE(file.commit()) << c.target;
    }
    // The failed opens left no temporaries and created nothing.
    EXPECT_EQ(dir.entries(), (Names{"a", "folder", "loop", "read-only.txt"}));
    EXPECT_EQ(dir.read("read-only.txt"), "old");
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

}  // namespace
