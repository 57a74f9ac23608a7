/*
 * Tests setup::ParseInteger against a table of decimal, signed and hexadecimal strings, and
 * setup::IniFile bound to a file in a temporary folder. The file is read before and after it
 * exists, and then written key by key. Reads check defaults for missing files, sections and keys,
 * tolerance of case and spacing, and that only whole integers count. Writes check the exact bytes
 * left in the file.
 */
#include "setup/IniFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "support/TestSupport.h"

namespace {

// One parser input and its result; nullopt means the text is refused.
struct ParseCase {
    const char* text;
    std::optional<int32_t> expected;
};

// Prints the text in brackets so that a failing parameter shows its input, even when it is empty
// or holds spaces.
std::ostream& operator<<(std::ostream& out, const ParseCase& c) { return out << "[" << c.text << "]"; }

class ParseIntegerTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntegerTest, ReadsOnlyWholeNumbers) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(setup::ParseInteger(c.text), c.expected) << c;
}

// Hex takes a dollar sign or 0x, so "$FFFFFFFF" wraps to -1 as a 32-bit pattern while
// "$100000000", nine digits, is refused; decimal is refused one past either end of the int32
// range, and any trailing or stray character refuses the whole text.
INSTANTIATE_TEST_SUITE_P(
    Values, ParseIntegerTest,
    ::testing::Values(ParseCase{"0", 0}, ParseCase{"42", 42}, ParseCase{"-7", -7}, ParseCase{"+5", 5},
                      ParseCase{"0016", 16}, ParseCase{"$1F", 31}, ParseCase{"0x1f", 31}, ParseCase{"0X1F", 31},
                      ParseCase{"-$10", -16}, ParseCase{"2147483647", 2147483647},
                      ParseCase{"-2147483648", INT32_MIN}, ParseCase{"$FFFFFFFF", -1},
                      ParseCase{"2147483648", std::nullopt}, ParseCase{"-2147483649", std::nullopt},
                      ParseCase{"99999999999999999999", std::nullopt}, ParseCase{"$100000000", std::nullopt},
                      ParseCase{"", std::nullopt}, ParseCase{"-", std::nullopt}, ParseCase{"$", std::nullopt},
                      ParseCase{"0x", std::nullopt}, ParseCase{"12abc", std::nullopt},
                      ParseCase{"abc", std::nullopt}, ParseCase{"1 2", std::nullopt}, ParseCase{"$G", std::nullopt},
                      ParseCase{"3.5", std::nullopt}, ParseCase{"--3", std::nullopt}));

class IniFileTest : public ::testing::Test {
protected:
    zttest::TempDir dir;
    std::string path = dir.folder() + "Test.ini";
    // Member order matters here: dir is built before path, and path before ini, because each
    // initializer reads the member above it.
    setup::IniFile ini{path};
};

TEST_F(IniFileTest, AbsentFileAndKeysReadAsDefaults) {
    EXPECT_EQ(ini.readInteger("Zt", "Video", 3), 3);
    EXPECT_TRUE(ini.readBool("Zt", "Mute", true));
    // The file now exists but has Video only under another section, so the key counts as missing
    // in [Zt] and the default still holds.
    zttest::WriteFile(path, "[Other]\nVideo=1\n[Zt]\nInstall=12\n");
    EXPECT_EQ(ini.readInteger("Zt", "Video", 3), 3);
    EXPECT_FALSE(ini.readBool("Zt", "Mute", false));
}

TEST_F(IniFileTest, ReadsThroughTheProfileLayer) {
    // The section and key match in any case, the spaces around the value are trimmed and the
    // quotes around 2 are dropped, while an empty value gives the caller's default.
    zttest::WriteFile(path, "[zt]\r\nvideo = 4 \r\nMute=\"2\"\r\nQuality=12abc\r\nWin=\r\n");
    EXPECT_EQ(ini.readInteger("Zt", "Video", 3), 4);
    EXPECT_EQ(ini.readInteger("Zt", "Mute", 0), 2);
    EXPECT_EQ(ini.readInteger("Zt", "Quality", 0), 0);  // the game would read 12
    EXPECT_EQ(ini.readInteger("Zt", "Win", 6), 6);
}

TEST_F(IniFileTest, BooleansAreNonZeroIntegers) {
    zttest::WriteFile(path, "[Zt]\nA=0\nB=1\nC=-1\nD=yes\n");
    EXPECT_FALSE(ini.readBool("Zt", "A", true));
    EXPECT_TRUE(ini.readBool("Zt", "B", false));
    EXPECT_TRUE(ini.readBool("Zt", "C", false));
    // "yes" is no integer, so the caller's default decides, as the next line shows with the
    // opposite default.
    EXPECT_TRUE(ini.readBool("Zt", "D", true));
    EXPECT_FALSE(ini.readBool("Zt", "D", false));
}

TEST_F(IniFileTest, WritesDecimalIntegersAndOneOrZero) {
    ASSERT_TRUE(ini.writeInteger("Zt", "Video", -1));
    ASSERT_TRUE(ini.writeBool("Zt", "Mute", true));
    ASSERT_TRUE(ini.writeBool("Zt", "Other", false));
    ASSERT_TRUE(ini.writeInteger("Zt", "Video", 5));
    // Writing Video a second time replaces its line in place, and new keys are added in the order
    // they were written.
    EXPECT_EQ(zttest::ReadFile(path), "[Zt]\nVideo=5\nMute=1\nOther=0\n");
}

TEST_F(IniFileTest, WriteIntoMissingFolderFails) {
    // The folder named missing does not exist and is not made, so the write reports false.
    setup::IniFile nowhere(dir.folder() + "missing\\Test.ini");
    EXPECT_FALSE(nowhere.writeInteger("Zt", "Video", 1));
}

}  // namespace
