/*
 * Runs the headless program's check-level command as a separate process on a temporary game folder
 * and checks the one line it prints and its exit code. SetUp builds the folder every test starts
 * from: a settings file with Quality=1, the fixtures' level library written as Zt-1.dat, and every
 * level fixture copied into data. CheckLevel builds the command line, and FileOf turns a level
 * name into the path the program prints, so failure messages can be compared whole. A sound level
 * exits 0, a malformed or missing one 1, and wrong arguments 2.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "world/LevelTestLibrary.h"

namespace zttest {
namespace {

// A game folder: data/Zt.ini with the given quality, the fixtures' library
// and every level fixture in data/.
class CheckLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path data = root.path() / "data";
        std::filesystem::create_directories(data);
        // Quality=1 makes the program read the library named Zt-1.dat; with Quality=0 it looks for
        // Zt.dat instead, as TheSettingsChooseTheLibrary shows.
        WriteFile(data / "Zt.ini", "[Zt]\nInstall=12\nQuality=1\n");
        const Bytes library = LevelLibraryBytes();
        // The bytes go through a std::string so WriteFile writes the library exactly as
        // LevelLibraryBytes returns it.
        WriteFile(data / "Zt-1.dat", std::string(library.begin(), library.end()));
        for (const auto& fixture : std::filesystem::directory_iterator(std::string(ZT_FIXTURES) + "/levels"))
            std::filesystem::copy_file(fixture.path(), data / fixture.path().filename());
    }

    ProgramRun CheckLevel(const std::string& name) const {
        // The root and the name are put in single quotes so the shell passes the backslash in
        // names such as "DATA\\GOOD" through unchanged.
        return RunProgram(std::string(ZT_HEADLESS) + " check-level --root '" + root.path().string() + "' '" + name + "'");
    }
    // The level file the game makes of a name under the root.
    // The file a "DATA\\NAME" opens, as this system names it.
    std::string FileOf(const std::string& name) const {
        // With no backslash, find gives npos and npos + 1 wraps to 0, so the whole name is kept;
        // "DATA\\SHORT-ROW" keeps "SHORT-ROW".
        std::string file = name.substr(name.find('\\') + 1);
        // The cast to unsigned char keeps tolower defined for bytes above 127; "SHORT-ROW" becomes
        // "short-row", giving root + "data/short-row.lv".
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return root.folder() + "data/" + file + ".lv";
    }

    TempDir root;
};

TEST_F(CheckLevelTest, AGoodLevelReportsItsSize) {
    ProgramRun run = CheckLevel("DATA\\GOOD");
    EXPECT_EQ(run.output, "OK 5x4 cells, 6 objects\n");
    EXPECT_EQ(run.exitCode, 0);
    // An item's message longer than the 39 characters it may have is cut.
    run = CheckLevel("DATA\\LONG-ITEM-TEXT");
    EXPECT_EQ(run.output, "OK 5x4 cells, 5 objects\n");
    EXPECT_EQ(run.exitCode, 0);
}

TEST_F(CheckLevelTest, MalformedLevelsPrintTheirFailure) {
    struct Case {
        std::string name;
        std::string expected;  // "@" stands for the level's file
    };
    const std::vector<Case> cases = {
        {"DATA\\LONG-LINE", "File read error @, line 22: line longer than 298 characters"},
        {"DATA\\TOO-BIG", "MAX_TPI @, line 6: a map of 70 x 70 cells does not fit 4356 cells"},
        {"DATA\\SHORT-ROW", "File read error @, line 26: map row shorter than the level width 5"},
        {"DATA\\EXTRA-ROWS", "MAX_TPI @, line 29: more map rows than the level length 4"},
        {"DATA\\LONG-NAME", "File read error @, line 2: palette name longer than 31 characters"},
        {"DATA\\NO-SPRITE", "Object W not created @, line 2: no \"Sprite\" line before this record"},
        {"DATA\\SPRITE-WITHOUT-NUMBER", "File read error @, line 2: \"Sprite\" line without its number"},
        {"DATA\\UNCLOSED-HEADER", "File read error @, line 1: section header without its \"]\""},
        {"DATA\\LONG-SPAWN-LIST", "File read error @, line 21: the spawn list longer than 254 characters"},
        {"DATA\\MISSING-THING", "Object \"x\" in TMAP not created"},
        {"DATA\\MISSING-FLOOR", "Object \"f\" in FCMAP not created"},
        {"DATA\\DECLARES-BLANK", "Object   Code: 32 already exist"},
        {"DATA\\MISSING-RESOURCE", "Error resource MARBLE not found"},
        {"DATA\\NOWHERE", "File open error @"},
    };
    for (const Case& c : cases) {
        std::string expected = c.expected;
        // Only the first '@' is replaced; messages without one, such as the MISSING-THING case,
        // are compared as written.
        if (size_t at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, FileOf(c.name));
        ProgramRun run = CheckLevel(c.name);
        EXPECT_EQ(run.output, expected + "\n") << c.name;
        EXPECT_EQ(run.exitCode, 1) << c.name;
    }
}

TEST_F(CheckLevelTest, TheSettingsChooseTheLibrary) {
    // The whole settings file is rewritten, so the library the program looks for becomes the
    // unsuffixed Zt.dat, which this folder does not have.
    WriteFile(root.path() / "data" / "Zt.ini", "[Zt]\nInstall=12\nQuality=0\n");
    ProgramRun run = CheckLevel("DATA\\GOOD");
    EXPECT_EQ(run.output, "File open error " + root.folder() + "data/Zt.dat\n");
    EXPECT_EQ(run.exitCode, 1);
}

TEST_F(CheckLevelTest, WrongArgumentsPrintTheUsage) {
    // With neither --root nor a name the arguments are wrong; 2>&1 captures the usage text
    // whichever stream it is written to.
    ProgramRun run = RunProgram(std::string(ZT_HEADLESS) + " check-level 2>&1");
    EXPECT_EQ(run.output, "usage: zt-headless check-level --root ROOT NAME\n");
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
}  // namespace zttest
