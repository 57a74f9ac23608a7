// A file replaced only once its new content is whole: the old one stays
// byte for byte when the new one is dropped or cannot be written, and no
// other file is left beside it. A link in the file's place is replaced, or
// for the settings followed to a regular file only.

#include "platform/ReplacingFile.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "support/FileSizeLimit.h"
#include "support/FolderEntry.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

using Names = std::vector<std::string>;

// Each test gets a fresh temporary folder, and `path` appends a name to that folder's string form.
class ReplacingFileTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir.folder() + name; }
    // Writes `content` through a replacing file; whether it was committed.
    static bool Replace(const std::string& path, const std::string& content, bool commit = true,
                        platform::AtLink atLink = platform::AtLink::Replaced) {
        platform::ReplacingFile file(path, atLink);
        // A null file means no replacement could be started, so nothing was written and the old
        // file is untouched.
        if (file.file() == nullptr) return false;
        // A short write returns before commit, leaving the replacement uncommitted when `file` is
        // destroyed.
        if (std::fwrite(content.data(), 1, content.size(), file.file()) != content.size()) return false;
        // With `commit` false the && skips commit(), so the written content is dropped at scope
        // end.
        return commit && file.commit();
    }
    TempDir dir;
};

TEST_F(ReplacingFileTest, ACommittedFileTakesThePlaceOfTheOldOneWithItsPermissions) {
    WriteFile(path("ZT.SAV"), "old content");
    ::chmod(path("ZT.SAV").c_str(), 0640);
    ASSERT_TRUE(Replace(path("ZT.SAV"), "new"));
    EXPECT_EQ(ReadFile(path("ZT.SAV")), "new");
    struct stat info;
    ASSERT_EQ(::stat(path("ZT.SAV").c_str(), &info), 0);
    // The 07777 mask keeps the permission and special bits and drops the file-type bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // A single entry proves the new content was moved into place and no temporary file was left
    // beside it.
    EXPECT_EQ(FolderEntries(dir.path()), Names{"ZT.SAV"});

    // A path with no old file is created in the same way.
    ASSERT_TRUE(Replace(path("NEW.SAV"), "made"));
    EXPECT_EQ(ReadFile(path("NEW.SAV")), "made");
}

// LinkReplaced: the link itself became a regular file holding the new content. LinkFollowed: the
// link's target got the content. Refused: Replace returned false.
enum class Outcome { LinkReplaced, LinkFollowed, Refused };

struct LinkCase {
    const char* what;
    const char* behind;  // what the link names: "file", "folder", "pipe" or "nothing"
    platform::AtLink atLink;
    Outcome outcome;
};

TEST_F(ReplacingFileTest, ALinkIsReplacedOrForTheSettingsFollowedToARegularFileOnly) {
    using platform::AtLink;
    const LinkCase cases[] = {
        {"a link to a file elsewhere", "file", AtLink::Replaced, Outcome::LinkReplaced},
        {"a link to nothing", "nothing", AtLink::Replaced, Outcome::LinkReplaced},
        {"a link to a folder", "folder", AtLink::Replaced, Outcome::LinkReplaced},
        {"a link to a pipe", "pipe", AtLink::Replaced, Outcome::LinkReplaced},
        {"the settings linked to a file", "file", AtLink::Followed, Outcome::LinkFollowed},
        {"the settings linked to nothing", "nothing", AtLink::Followed, Outcome::Refused},
        {"the settings linked to a folder", "folder", AtLink::Followed, Outcome::Refused},
        {"the settings linked to a pipe", "pipe", AtLink::Followed, Outcome::Refused},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const LinkScene scene("ZT.SAV", "link", c.behind);
        // What the target held beforehand, so replaced and refused cases can check that it was
        // left untouched.
        const std::string before = Holding(scene.behind);

        EXPECT_EQ(Replace(scene.place.string(), "new", true, c.atLink), c.outcome != Outcome::Refused);
        EXPECT_EQ(Holding(scene.place),
                  c.outcome == Outcome::LinkReplaced ? std::string("file new") : "link to " + scene.behind.string());
        EXPECT_EQ(Holding(scene.behind), c.outcome == Outcome::LinkFollowed ? "file new" : before);
        EXPECT_EQ(FolderEntries(scene.game.path()), Names{"ZT.SAV"});
        // The target's folder keeps its one entry, or stays empty when the link points at nothing.
        EXPECT_EQ(FolderEntries(scene.elsewhere.path()), Holding(scene.behind) != "nothing" ? Names{"target"} : Names{});
    }
}

TEST_F(ReplacingFileTest, TheNextWriteClearsAwayWhatAKilledWriterLeft) {
    WriteFile(path("ZT.SAV"), "old");
    // A child process writes part of a replacement and leaves with _exit, so no destructor runs
    // and its temporary file stays behind.
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {  // starts a replacement and dies before it is placed
        platform::ReplacingFile file(path("ZT.SAV"));
        std::fputs("half", file.file());
        std::fflush(file.file());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    const std::string left = "ZT.SAV.new-" + std::to_string(writer) + "-0";
    ASSERT_EQ(FolderEntries(dir.path()), (Names{"ZT.SAV", left}));

    // Every one of these must survive the next write: another file's leftover, a pid that is
    // running, and names that do not match the pattern.
    const Names unrelated = {
        "OTHER.SAV.new-999999999-0",  // another file's
        "ZT.SAV.new-1-0",             // a writer still running
        "ZT.SAV.new-999999999",       // not of the pattern
        "ZT.SAV.new-999999999-0.bak",
        "ZT.SAV.new-x-0",
        "ZT.SAV.old",
    };
    for (const std::string& name : unrelated) WriteFile(dir.path() / name, name);
    // A second leftover with a different counter, which is expected to be cleared as well.
    WriteFile(dir.path() / "ZT.SAV.new-999999999-3", "another dead writer's");

    ASSERT_TRUE(Replace(path("ZT.SAV"), "new"));
    EXPECT_EQ(ReadFile(path("ZT.SAV")), "new");
    Names expected = unrelated;
    expected.push_back("ZT.SAV");
    // Sorted so the list compares equal to the folder's entries.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderEntries(dir.path()), expected);
    // Each unrelated file still holds its own name, so none was rewritten or replaced.
    for (const std::string& name : unrelated) EXPECT_EQ(ReadFile(dir.path() / name), name);
}

TEST_F(ReplacingFileTest, TheOldFileStaysWhenTheNewOneIsDroppedOrCannotBeWritten) {
    WriteFile(path("ZT.SAV"), "old content");
    EXPECT_FALSE(Replace(path("ZT.SAV"), "dropped", false));
    EXPECT_EQ(ReadFile(path("ZT.SAV")), "old content");
    {
        // While `full` is in scope no byte can be written, so the replacement fails before commit.
        FileSizeLimit full(0);
        EXPECT_FALSE(Replace(path("ZT.SAV"), "no room for this"));
    }
    EXPECT_EQ(ReadFile(path("ZT.SAV")), "old content");
    // Neither failure leaves a temporary file behind.
    EXPECT_EQ(FolderEntries(dir.path()), Names{"ZT.SAV"});
}

TEST_F(ReplacingFileTest, AFolderIsNeverReplaced) {
    std::filesystem::create_directory(dir.path() / "SAVE");
    platform::ReplacingFile file(path("SAVE"));
    // A folder at the path yields no file, and commit then reports false.
    EXPECT_EQ(file.file(), nullptr);
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "SAVE"));
    EXPECT_EQ(FolderEntries(dir.path()), Names{"SAVE"});
}

}  // namespace
}  // namespace zttest
