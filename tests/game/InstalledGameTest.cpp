// An installed game: its program in <prefix>/games, its data in
// <prefix>/share/zt. It reads its data there and writes its settings into
// $XDG_CONFIG_HOME/zt and the player's files into $XDG_DATA_HOME/zt, never
// under the prefix; the same game run from a folder that holds its data
// writes beside itself.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "PlayRoot.h"
#include "support/ScopedVariables.h"
#include "main/headless/DemoRunner.h"
#include "main/headless/PlayRunner.h"
#include "platform/headless/HeadlessPlatform.h"

namespace zttest {
namespace {

namespace fs = std::filesystem;

// Every file under the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
    return files;
}

// A new game played to the exit of level 1 (which saves level 2), a
// screenshot, then the end.
constexpr const char* ToTheExit = "wait 300\npress Return\nwait 300\npress Return\nwait 600\npress Return\nwait 100\n"
                                  "hold Up 1500\nwait 300\npress PrintScreen\nwait 100\npress Return\nwait 600\n";

int PlayFrom(platform::HeadlessPlatform& machine, const fs::path& programFolder) {
    PlayOptions options;
    options.root = programFolder.string();
    std::string error;
    EXPECT_TRUE(ParseScript(ToTheExit, options.script, error)) << error;
    return PlayGame(machine, options, [](const std::string&) {});
}

void WriteData(const fs::path& folder) {
    LinkGeneratedData(folder, ZT_GAME_ROOT);
    WriteFile(folder / "data" / "Zt.ini", "[Zt]\r\nInstall=12\r\nVideo=0\r\nQuality=0\r\nWin=32\r\nMaxLevel=2\r\n");
    WriteFile(folder / "data" / "LEVEL1.lv", ExitAhead);
}

TEST_F(HeadlessTest, AnInstalledGameWritesOnlyIntoThePlayersFolders) {
    TempDir prefix, home;
    fs::create_directories(prefix.path() / "games");
    WriteData(prefix.path() / "share" / "zt");
    const auto before = Contents(prefix.path());
    ScopedVariables variables;
    variables.set("HOME", home.path().string());
    variables.unset("XDG_CONFIG_HOME");
    variables.unset("XDG_DATA_HOME");

    ASSERT_EQ(PlayFrom(machine(), prefix.path() / "games"), 0);
    EXPECT_TRUE(machine().messageBoxes.empty());
    EXPECT_EQ(Contents(prefix.path()), before) << "nothing under the prefix changed";
    const fs::path config = home.path() / ".config" / "zt", data = home.path() / ".local" / "share" / "zt";
    EXPECT_THAT(ReadFile(config / "Zt.ini"), ::testing::HasSubstr("Install=12\r\nVideo=0\r\n"));
    EXPECT_EQ(ReadFile(data / "SAVE" / "ZT.SAV").size(), 140u);
    EXPECT_TRUE(fs::exists(data / "BMP" / "zt-0.bmp"));
    for (const char* folder : {"TEST", "ERROR", "data"}) EXPECT_TRUE(fs::is_directory(data / folder)) << folder;

    // The player's settings are theirs from now on: a second run keeps them.
    WriteFile(config / "Zt.ini", "[Zt]\nInstall=12\nVideo=0\nQuality=0\nWin=16\nMaxLevel=2\n");
    ASSERT_EQ(PlayFrom(machine(), prefix.path() / "games"), 0);
    EXPECT_THAT(ReadFile(config / "Zt.ini"), ::testing::HasSubstr("Win=16"));
    EXPECT_EQ(Contents(prefix.path()), before);
}

// The player's recording is stored in their folder and replayed in place of
// the installed demo, which stays as it is.
TEST_F(HeadlessTest, AnInstalledGamePlaysThePlayersOwnRecording) {
    TempDir prefix, home;
    fs::create_directories(prefix.path() / "games");
    WriteData(prefix.path() / "share" / "zt");
    WriteFile(prefix.path() / "share" / "zt" / "data" / "Zt.ini", "[Zt]\nInstall=12\nVideo=0\nQuality=0\nMaxDemo=1\n");
    const auto before = Contents(prefix.path());
    ScopedVariables variables;
    variables.set("HOME", home.path().string());
    variables.set("XDG_DATA_HOME", (home.path() / "share").string());
    PlayOptions options;
    options.root = (prefix.path() / "games").string();
    std::string error;
    ASSERT_TRUE(ParseScript(std::string(StartRecording) + "hold Up 600\nhold Left 300\nwait 300\n", options.script, error));
    std::string end;
    ASSERT_EQ(PlayGame(machine(), options, [&end](const std::string& line) { end = line; }), 0);
    EXPECT_EQ(Contents(prefix.path()), before);
    EXPECT_TRUE(fs::exists(home.path() / "share" / "zt" / "data" / "rec1.cmd"));
    DemoRunOptions replay;
    replay.root = options.root;
    replay.demo = 1;
    const DemoRunResult result = RunDemo(machine(), replay);
    ASSERT_EQ(result.code, 0) << result.failure;
    EXPECT_EQ(result.hash, std::stoull(end.substr(end.find("hash=") + 5), nullptr, 16));
}

TEST_F(HeadlessTest, AGameFolderThatHoldsItsDataWritesBesideItself) {
    TempDir folder, home;
    WriteData(folder.path());
    ScopedVariables variables;
    variables.set("HOME", home.path().string());
    ASSERT_EQ(PlayFrom(machine(), folder.path()), 0);
    EXPECT_EQ(ReadFile(folder.path() / "SAVE" / "ZT.SAV").size(), 140u);
    EXPECT_TRUE(fs::exists(folder.path() / "BMP" / "zt-0.bmp"));
    EXPECT_TRUE(fs::is_empty(home.path()));
}

}  // namespace
}  // namespace zttest
