#include "platform/Profile.h"

#include <sys/stat.h>

#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

using platform::GetProfileInt;
using platform::GetProfileString;
using platform::WriteProfileString;

namespace {

class ProfileTest : public zttest::HeadlessTest {
protected:
    std::string file() const { return dir.folder() + "Zt.ini"; }
    void write(const std::string& content) const { zttest::WriteFile(dir.path() / "Zt.ini", content); }
    std::string read() const { return zttest::ReadFile(dir.path() / "Zt.ini"); }
    zttest::TempDir dir;
};

struct IntCase {
    const char* content;
    const char* key;
    int32_t expected;
};

TEST_F(ProfileTest, IntegerReadsFollowThePrivateProfileRules) {
    const IntCase cases[] = {
        {"[Zt]\nVideo=3\n", "Video", 3},
        {"[Zt]\nVideo=3\n", "Quality", -7},                      // absent: default
        {"[Zt]\nVideo=\n", "Video", -7},                         // empty: default
        {"[Zt]\nVideo=abc\n", "Video", 0},                       // no digits: 0
        {"[Zt]\nVideo=12abc\n", "Video", 12},                    // leading integer
        {"[Zt]\nVideo=-13\n", "Video", -13},
        {"[Zt]\nVideo=+5\n", "Video", 5},
        {"[Zt]\n  video  =  4  \n", "VIDEO", 4},                 // blanks, letter case
        {"[zt]\nVideo=4\n", "Video", 4},                         // section letter case
        {"[Zt]\r\nVideo=5\r\n", "Video", 5},                     // CR LF
        {"[Zt]\nVideo=1\nVideo=2\n", "Video", 1},                // first match wins
        {"[Other]\nVideo=1\n[Zt]\nVideo=2\n", "Video", 2},       // other section ignored
        {"Video=1\n", "Video", -7},                              // no section
        {"[Zt]\n;Video=1\n", "Video", -7},                       // comment
        {"[Zt]\nVideo=4294967297\n", "Video", 1},                // wraps at 32 bits
        {"[Zt]\nVideo 3\n", "Video", -7},                        // garbage line
        {"[Zt]\nVideo=2", "Video", 2},                           // last line without a break
    };
    for (const IntCase& c : cases) {
        write(c.content);
        EXPECT_EQ(GetProfileInt("Zt", c.key, -7, file()), c.expected) << c.content;
    }
}

TEST_F(ProfileTest, MissingFileOrFolderReadsDefaults) {
    EXPECT_EQ(GetProfileInt("Zt", "Install", 0, file()), 0);
    std::filesystem::create_directory(dir.path() / "Zt.ini");
    EXPECT_EQ(GetProfileInt("Zt", "Install", 11, file()), 11);
    EXPECT_EQ(GetProfileString("Zt", "CDPath", ".", 80, file()), ".");
}

TEST_F(ProfileTest, StringReadsAreCutToTheBuffer) {
    write("[Zt]\nCDPath=\"D:\\Games\"\nLong=" + std::string(500, 'x') + "\n");
    EXPECT_EQ(GetProfileString("Zt", "CDPath", ".", 80, file()), "D:\\Games");
    EXPECT_EQ(GetProfileString("Zt", "Long", ".", 80, file()), std::string(79, 'x'));
    EXPECT_EQ(GetProfileString("Zt", "Absent", ".", 80, file()), ".");
}

TEST_F(ProfileTest, WriteChangesOnlyItsOwnLine) {
    const std::string before = "; settings\r\n[Zt]\r\nInstall=12\r\nWin=6\r\nVideo=3\r\n\r\n[Other]\r\nWin=1\r\n";
    write(before);
    ASSERT_TRUE(WriteProfileString("Zt", "win", "8", file()));
    std::string expected = before;
    expected.replace(expected.find("Win=6"), 5, "Win=8");
    EXPECT_EQ(read(), expected);
}

TEST_F(ProfileTest, WriteAddsKeySectionAndFile) {
    ASSERT_TRUE(WriteProfileString("Zt", "Win", "6", file()));
    EXPECT_EQ(read(), "[Zt]\nWin=6\n");
    ASSERT_TRUE(WriteProfileString("Zt", "Mute", "1", file()));
    EXPECT_EQ(read(), "[Zt]\nWin=6\nMute=1\n");

    write("[Zt]\nInstall=12\n\n[Next]\nA=1");
    ASSERT_TRUE(WriteProfileString("Zt", "Win", "7", file()));
    ASSERT_TRUE(WriteProfileString("New", "B", "2", file()));
    EXPECT_EQ(read(), "[Zt]\nInstall=12\nWin=7\n\n[Next]\nA=1\n[New]\nB=2\n");
    EXPECT_EQ(GetProfileInt("Next", "A", 0, file()), 1);
}

TEST_F(ProfileTest, WriteIntoAFolderFails) {
    std::filesystem::create_directory(dir.path() / "Zt.ini");
    EXPECT_FALSE(WriteProfileString("Zt", "Win", "6", file()));
}

// A write that cannot finish, and a file that is there but cannot be read
// (which would otherwise be written anew with the one key), fail and leave
// the file as it was.
TEST_F(ProfileTest, AFailedWriteLeavesTheFileAsItWas) {
    const std::string before = "[Zt]\r\nInstall=12\r\nWin=6\r\n";
    write(before);
    {
        zttest::FileSizeLimit full(0);
        EXPECT_FALSE(WriteProfileString("Zt", "Win", "9", file()));
    }
    EXPECT_EQ(read(), before);
    EXPECT_EQ(zttest::FolderEntries(dir.path()), std::vector<std::string>{"Zt.ini"});

    std::filesystem::remove(dir.path() / "Zt.ini");
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    EXPECT_FALSE(WriteProfileString("Zt", "Win", "9", file()));
    EXPECT_EQ(std::filesystem::status(dir.path() / "Zt.ini").type(), std::filesystem::file_type::fifo);
}

}  // namespace
