// A file replaced only once its new content is whole: the old one stays
// byte for byte when the new one is dropped or cannot be written, and no
// other file is left beside it.

#include "platform/ReplacingFile.h"

#include <sys/stat.h>

#include <filesystem>

#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

using Names = std::vector<std::string>;

class ReplacingFileTest : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir.folder() + name; }
    // Writes `content` through a replacing file; whether it was committed.
    static bool Replace(const std::string& path, const std::string& content, bool commit = true) {
        platform::ReplacingFile file(path);
        if (file.file() == nullptr) return false;
        if (std::fwrite(content.data(), 1, content.size(), file.file()) != content.size()) return false;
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
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(dir.path()), Names{"ZT.SAV"});

    ASSERT_TRUE(Replace(path("NEW.SAV"), "made"));
    EXPECT_EQ(ReadFile(path("NEW.SAV")), "made");
}

TEST_F(ReplacingFileTest, ALinkKeepsPointingAtTheReplacedFile) {
    std::filesystem::create_directory(dir.path() / "real");
    WriteFile(dir.path() / "real" / "Zt.ini", "old");
    std::filesystem::create_symlink(dir.path() / "real" / "Zt.ini", dir.path() / "Zt.ini");
    ASSERT_TRUE(Replace(path("Zt.ini"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "Zt.ini"));
    EXPECT_EQ(ReadFile(dir.path() / "real" / "Zt.ini"), "new");
    EXPECT_EQ(FolderEntries(dir.path() / "real"), Names{"Zt.ini"});
}

TEST_F(ReplacingFileTest, TheOldFileStaysWhenTheNewOneIsDroppedOrCannotBeWritten) {
    WriteFile(path("ZT.SAV"), "old content");
    EXPECT_FALSE(Replace(path("ZT.SAV"), "dropped", false));
    EXPECT_EQ(ReadFile(path("ZT.SAV")), "old content");
    {
        FileSizeLimit full(0);
        EXPECT_FALSE(Replace(path("ZT.SAV"), "no room for this"));
    }
    EXPECT_EQ(ReadFile(path("ZT.SAV")), "old content");
    EXPECT_EQ(FolderEntries(dir.path()), Names{"ZT.SAV"});
}

TEST_F(ReplacingFileTest, AFolderIsNeverReplaced) {
    std::filesystem::create_directory(dir.path() / "SAVE");
    platform::ReplacingFile file(path("SAVE"));
    EXPECT_EQ(file.file(), nullptr);
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "SAVE"));
    EXPECT_EQ(FolderEntries(dir.path()), Names{"SAVE"});
}

}  // namespace
}  // namespace zttest
