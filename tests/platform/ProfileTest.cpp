#include "platform/Profile.h"
#include "platform/ProfileSnapshot.h"

#include <sys/stat.h>

#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

using platform::WriteProfileString;

namespace {

class ProfileTest : public zttest::HeadlessTest {
protected:
    std::string file() const { return dir.folder() + "Zt.ini"; }
    void write(const std::string& content) const { zttest::WriteFile(dir.path() / "Zt.ini", content); }
    std::string read() const { return zttest::ReadFile(dir.path() / "Zt.ini"); }
    int32_t readInt(const char* section, const char* key, int32_t defaultValue) const {
        return platform::ProfileSnapshot(file()).getInt(section, key, defaultValue);
    }
    std::string readString(const char* key) const { return platform::ProfileSnapshot(file()).getString("Zt", key, ".", 80); }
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
        {"[Zt]\nWin=1\n[Other]\n[ZT]\nVideo=2\n", "Video", -7},    // only the first section of a name
        {"[Zt]\nVideo=1\n[Zt]\nVideo=2\n", "Video", 1},
        {"[Other]\nA=1\n[Zt]\nVideo=2\n[Other]\nVideo=3\n", "Video", 2},
    };
    for (const IntCase& c : cases) {
        write(c.content);
        EXPECT_EQ(readInt("Zt", c.key, -7), c.expected) << c.content;
    }
}

TEST_F(ProfileTest, MissingFileOrFolderReadsDefaults) {
    EXPECT_EQ(readInt("Zt", "Install", 0), 0);
    std::filesystem::create_directory(dir.path() / "Zt.ini");
    EXPECT_EQ(readInt("Zt", "Install", 11), 11);
    EXPECT_EQ(readString("CDPath"), ".");
}

TEST_F(ProfileTest, StringReadsAreCutToTheBuffer) {
    write("[Zt]\nCDPath=\"D:\\Games\"\nLong=" + std::string(500, 'x') + "\n");
    EXPECT_EQ(readString("CDPath"), "D:\\Games");
    EXPECT_EQ(readString("Long"), std::string(79, 'x'));
    EXPECT_EQ(readString("Absent"), ".");
}

// Lines without a key are passed over, however many: a megabyte of blank
// lines of both kinds around the keys reads like none.
TEST_F(ProfileTest, AMegabyteOfBlankLinesReadsLikeNone) {
    const std::string blank = std::string(1 << 19, '\n') + "\r\n \t\r\n" + std::string(1 << 19, '\n');
    write(blank + "[Zt]" + blank + "Video=3" + blank + "[Keys]\r\n" + blank + "Forward = 'Up'" + blank);
    const platform::ProfileSnapshot settings(file());
    EXPECT_EQ(settings.getInt("Zt", "Video", -7), 3);
    EXPECT_EQ(settings.getInt("Zt", "Forward", -7), -7);
    EXPECT_EQ(settings.getString("Keys", "forward", "", 80), "Up");
    EXPECT_EQ(settings.getString("Keys", "Video", "none", 80), "none");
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
    EXPECT_EQ(readInt("Next", "A", 0), 1);
}

// Whatever the file holds, a key written reads back, and writing the same
// keys again leaves the file byte for byte. A last line that ends in a
// lone carriage return is ended with a line feed before a line is added
// after it.
TEST_F(ProfileTest, AWriteReadsBackAndWritingItAgainChangesNothing) {
    // Found by fuzzing: lines with a NUL byte and a carriage return inside.
    const std::string found("[Zt]\nZio;deo3Win=32\nM3\n==\n=33L in\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0=0\nWex\ngs"
                            "\x00wrinMixnd\r2\nM3\n==\n\nWin=+3L in\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0\xB0=0\nWex\ngs"
                            "\x00wr\n==\n=33L in\x8Fher]W\r",
                            124);
    const std::string cases[] = {"\r", "[Zt]\nInstall=12\r", "[Other]\nA=1\r", "[Zt]\r\nWin=1\r", found};
    for (const std::string& content : cases) {
        SCOPED_TRACE(::testing::PrintToString(content));
        write(content);
        for (const char* key : {"Win", "Video", "Quality", "Mute", "TypeMixing"}) {
            ASSERT_TRUE(WriteProfileString("Zt", key, "7", file()));
            EXPECT_EQ(readInt("Zt", key, -1), 7) << key;
        }
        const std::string once = read();
        for (const char* key : {"Win", "Video", "Quality", "Mute", "TypeMixing"})
            ASSERT_TRUE(WriteProfileString("Zt", key, "7", file()));
        EXPECT_EQ(read(), once);
    }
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
