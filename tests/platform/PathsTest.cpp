#include "platform/Paths.h"

#include "support/TestSupport.h"

namespace {

TEST(PathsTest, GameNamesFindFilesWhateverTheirCase) {
    zttest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Data");
    zttest::WriteFile(dir.path() / "Data" / "Level1.LV", "x");
    const std::string expected = (dir.path() / "Data" / "Level1.LV").string();

    for (const char* name : {"DATA\\LEVEL1.LV", "data\\level1.lv", "Data/Level1.LV", "data\\\\level1.lv"})
        EXPECT_EQ(platform::NativePath(dir.folder() + name), expected) << name;
    EXPECT_TRUE(platform::FileExists(dir.folder() + "DATA\\level1.lv"));

    std::FILE* f = platform::OpenPath(dir.folder() + "DATA\\LEVEL1.LV", "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

TEST(PathsTest, MissingPartsKeepTheirSpelling) {
    zttest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data");
    EXPECT_EQ(platform::NativePath(dir.folder() + "DATA\\New\\File.txt"), dir.folder() + "data/New/File.txt");
}

TEST(PathsTest, FoldersAreNotOpenedAsFiles) {
    zttest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "data" / "zt.ini");
    EXPECT_EQ(platform::OpenPath(dir.folder() + "data\\Zt.ini", "rb"), nullptr);
    EXPECT_EQ(platform::OpenPath(dir.folder() + "data\\Zt.ini", "a"), nullptr);
    EXPECT_FALSE(platform::FileExists(dir.folder() + "data\\Zt.ini"));
}

TEST(PathsTest, MakeDirectoryReportsWhatHappened) {
    zttest::TempDir dir;
    EXPECT_TRUE(platform::MakeDirectory(dir.folder() + "\\BMP"));
    EXPECT_FALSE(platform::MakeDirectory(dir.folder() + "\\bmp"));  // exists already
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "BMP"));
}

}  // namespace
