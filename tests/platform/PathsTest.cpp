/*
 * Tests the platform path helpers. NativePath maps game-style names, with backslashes and any
 * letter case, onto existing files and keeps the spelling of parts it cannot find. FileExists and
 * OpenPath refuse folders. MakeDirectory reports whether it made the folder. ReadWholeFile reads a
 * file only up to LargestTextFile bytes.
 */
#include "platform/Paths.h"

#include "support/TestSupport.h"

namespace {

TEST(PathsTest, GameNamesFindFilesWhateverTheirCase) {
    zttest::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Data");
    zttest::WriteFile(dir.path() / "Data" / "Level1.LV", "x");
    const std::string expected = (dir.path() / "Data" / "Level1.LV").string();

    // A doubled backslash still reaches the file.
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
    // The existing "data" is found whatever its case. The missing "New\File.txt" keeps its
    // spelling, and all separators become '/'.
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
    // Only the case differs, so this names the folder just made and the call reports false.
    EXPECT_FALSE(platform::MakeDirectory(dir.folder() + "\\bmp"));  // exists already
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "BMP"));
}

// The text files read whole: up to the bound every byte, past it nothing,
// however large the file says it is (the larger ones are sparse).
TEST(PathsTest, WholeFilesAreReadUpToTheTextBound) {
    struct Case {
        int64_t size;
        bool read;
    };
    const Case cases[] = {
        {3, true},
        {platform::LargestTextFile, true},
        {platform::LargestTextFile + 1, false},
        {int64_t{3} << 30, false},
    };
    zttest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        zttest::WriteFile(dir.path() / "Zt.ini", "[Zt]");
        // Resizing pads the file with zeros. The 3 GiB case stays sparse, so it costs no disk.
        std::filesystem::resize_file(dir.path() / "Zt.ini", static_cast<uintmax_t>(c.size));
        const std::optional<std::string> content = platform::ReadWholeFile(dir.folder() + "Zt.ini");
        ASSERT_EQ(content.has_value(), c.read);
        EXPECT_EQ(content.value_or("").substr(0, 3), c.read ? "[Zt" : "");
        // A file that is read comes back at its full size, zero padding included. A case that is
        // refused reads as empty.
        EXPECT_EQ(static_cast<int64_t>(content.value_or("").size()), c.read ? c.size : 0);
    }
}

}  // namespace
