#include "setup/SetupSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "platform/Keys.h"
#include "platform/Paths.h"
#include "support/ScopedVariables.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using setup::ExitButton;

// A program folder with its data folder; the settings file is written by
// each test as it needs.
class SetupSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directory(dir.path() / "data"); }

    void writeSettings(const std::string& content) { zttest::WriteFile(iniPath, content); }
    std::string settingsBytes() const { return zttest::ReadFile(iniPath); }
    // The buttons, for settings read from the file as it is now.
    bool ok(const setup::SetupSettings& settings) {
        return setup::ButtonExit(ExitButton::SaveExit, settings, setup::ReadSettings(settings.programFolder));
    }
    bool cancel(const setup::SetupSettings& settings) {
        return setup::ButtonExit(ExitButton::CancelExit, settings, setup::ReadSettings(settings.programFolder));
    }

    zttest::TempDir dir;
    std::string folder = dir.folder();
    fs::path iniPath = dir.path() / "data" / "Zt.ini";
};

TEST_F(SetupSettingsTest, NoFileShowsDefaultsAndOkWritesThem) {
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.programFolder, folder);
    EXPECT_EQ(settings.videoIndex, 3);  // 640x480
    EXPECT_TRUE(settings.highQuality);
    EXPECT_FALSE(settings.soundOff);
    EXPECT_EQ(settings.typeMixing, 16);
    EXPECT_FALSE(fs::exists(iniPath));

    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(settingsBytes(), "[Zt]\nVideo=3\nQuality=0\nMute=0\nTypeMixing=16\n");
}

TEST_F(SetupSettingsTest, OkWritesTheChoicesAndNormalisedQuality) {
    writeSettings("[Zt]\nInstall=12\nVideo=1\nQuality=5\nMute=0\nTypeMixing=8\n");
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_FALSE(settings.highQuality);
    EXPECT_EQ(settings.typeMixing, 8);
    settings.videoIndex = 4;
    settings.soundOff = true;
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(settingsBytes(), "[Zt]\nInstall=12\nVideo=4\nQuality=1\nMute=1\nTypeMixing=8\n");
}

struct QualityCase {
    const char* stored;
    bool highQuality;
    const char* written;
};

std::ostream& operator<<(std::ostream& out, const QualityCase& c) { return out << "Quality=[" << c.stored << "]"; }

class QualityTest : public SetupSettingsTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityTest, HiddenBoxWritesBackZeroOrOne) {
    writeSettings(std::string("[Zt]\nQuality=") + GetParam().stored + "\n");
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.highQuality, GetParam().highQuality);
    ASSERT_TRUE(ok(settings));
    EXPECT_NE(settingsBytes().find(std::string("\nQuality=") + GetParam().written + "\n"), std::string::npos)
        << settingsBytes();
}

INSTANTIATE_TEST_SUITE_P(Values, QualityTest,
                         ::testing::Values(QualityCase{"0", true, "0"}, QualityCase{"5", false, "1"},
                                           QualityCase{"1", false, "1"}, QualityCase{"-1", false, "1"},
                                           QualityCase{"", true, "0"}, QualityCase{"best", true, "0"}));

TEST_F(SetupSettingsTest, NonNumericValuesReadAsDefaults) {
    writeSettings("[Zt]\nVideo=12abc\nQuality=high\nMute=yes\nTypeMixing=\n");
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.videoIndex, 3);
    EXPECT_TRUE(settings.highQuality);
    EXPECT_FALSE(settings.soundOff);
    EXPECT_EQ(settings.typeMixing, 16);
}

TEST_F(SetupSettingsTest, MuteIsAnyNonZeroNumber) {
    for (const char* stored : {"1", "2", "-1", "$10"}) {
        writeSettings(std::string("[Zt]\nMute=") + stored + "\n");
        EXPECT_TRUE(setup::ReadSettings(folder).soundOff) << stored;
    }
    writeSettings("[Zt]\nMute=0\n");
    EXPECT_FALSE(setup::ReadSettings(folder).soundOff);
}

TEST_F(SetupSettingsTest, SmoothMotionIsOnUnlessTheFileTurnsItOff) {
    struct Case {
        const char* file;
        bool smooth;
    };
    for (Case c : {Case{"[Zt]\n", true}, Case{"[Zt]\nSmooth=1\n", true}, Case{"[Zt]\nSmooth=0\n", false},
                   Case{"[Zt]\nSmooth=\n", true}}) {
        writeSettings(c.file);
        setup::SetupSettings settings = setup::ReadSettings(folder);
        EXPECT_EQ(settings.smooth, c.smooth) << c.file;
        settings.smooth = !settings.smooth;
        ASSERT_TRUE(ok(settings));
        EXPECT_EQ(setup::ReadSettings(folder).smooth, !c.smooth) << c.file;
    }
}

// The window, the mouse and the keys are read with the game's defaults and
// written only where the dialog changed them.
TEST_F(SetupSettingsTest, WindowMouseAndKeysAreWrittenOnlyWhenChanged) {
    const std::string original = "[Zt]\nInstall=12\nVideo=3\nMouseSpeed=500\n[Keys]\nFire=Control,Nope\nUse=E\n";
    writeSettings(original);
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_FALSE(settings.windowed);
    EXPECT_TRUE(settings.mouse);
    EXPECT_EQ(settings.mouseSpeed, 100) << "the game's limit";
    EXPECT_EQ(settings.keys[Bound::Fire], DefaultBindings()[Bound::Fire]) << "a line naming no key keeps the default";
    EXPECT_EQ(settings.keys[Bound::Use], std::vector<int>{'E'});
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(settingsBytes(), "[Zt]\nInstall=12\nVideo=3\nMouseSpeed=500\nQuality=0\nMute=0\nTypeMixing=16\n"
                               "[Keys]\nFire=Control,Nope\nUse=E\n")
        << "nothing of the new settings changed, nothing of them written";

    settings = setup::ReadSettings(folder);
    settings.windowed = true;
    settings.mouse = false;
    settings.mouseSpeed = 35;
    settings.keys[Bound::Forward] = {'W', vk::PadUp};
    settings.keys[Bound::Use] = {vk::Return};
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(settingsBytes(), "[Zt]\nInstall=12\nVideo=3\nMouseSpeed=35\nQuality=0\nMute=0\nTypeMixing=16\n"
                               "Windowed=1\nMouse=0\n[Keys]\nFire=Control,Nope\nUse=Return\nForward=W,PadUp\n");
    const setup::SetupSettings again = setup::ReadSettings(folder);
    EXPECT_TRUE(again.windowed);
    EXPECT_FALSE(again.mouse);
    EXPECT_EQ(again.keys[Bound::Forward], (std::vector<int>{'W', vk::PadUp}));
}

TEST_F(SetupSettingsTest, StoredVideoModeSelectsAnItem) {
    struct Case {
        int32_t stored;
        int32_t item;
    };
    for (Case c : {Case{0, 0}, Case{5, 5}, Case{6, 5}, Case{13, 5}, Case{-1, -1}, Case{-7, -1}}) {
        EXPECT_EQ(setup::VideoItemFor(c.stored), c.item) << c.stored;
        writeSettings("[Zt]\nVideo=" + std::to_string(c.stored) + "\n");
        EXPECT_EQ(setup::ReadSettings(folder).videoIndex, c.item) << c.stored;
    }
}

TEST_F(SetupSettingsTest, CancelLeavesTheFileByteForByte) {
    const std::string original = "; keep me\r\n[Zt]\r\nVideo=0\r\nMute=1\r\nQuality=3\r\nTypeMixing=8";
    writeSettings(original);
    setup::SetupSettings settings = setup::ReadSettings(folder);
    settings.videoIndex = 5;
    settings.soundOff = false;
    ASSERT_TRUE(cancel(settings));
    EXPECT_EQ(settingsBytes(), original);
}

TEST_F(SetupSettingsTest, CancelCreatesNothing) {
    fs::remove(dir.path() / "data");
    ASSERT_TRUE(cancel(setup::ReadSettings(folder)));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(SetupSettingsTest, OkKeepsEveryOtherLine) {
    const std::string head = "; Zt settings\r\n[Zt]\r\nInstall=12\r\nvideo=2\r\nWin=32\r\n; sound\r\n";
    const std::string tail = "\r\n[Other]\r\nVideo=9\r\nQuality=7\r\n";
    writeSettings(head + "MUTE = 0\r\nUnknown=abc\r\n" + tail);
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.videoIndex, 2);
    settings.soundOff = true;
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(settingsBytes(), head + "MUTE =1\r\nUnknown=abc\r\nQuality=0\r\nTypeMixing=16\r\n" + tail);
}

// Installed (the data in ../share/zt from its folder), the dialog shows the
// player's settings, or the installed first ones while there are none, and
// "Ok" writes the player's file, made from the first settings.
TEST_F(SetupSettingsTest, InstalledItEditsThePlayersSettings) {
    zttest::TempDir prefix, home;
    fs::create_directories(prefix.path() / "games");
    fs::create_directories(prefix.path() / "share" / "zt" / "data");
    const std::string first = "[Zt]\nInstall=12\nVideo=1\nWin=32\n";
    zttest::WriteFile(prefix.path() / "share" / "zt" / "data" / "Zt.ini", first);
    zttest::ScopedVariables variables;
    variables.set("HOME", home.path().string());
    variables.unset("XDG_CONFIG_HOME");
    const std::string program = (prefix.path() / "games").string() + "/";
    setup::SetupSettings settings = setup::ReadSettings(program);
    EXPECT_EQ(settings.videoIndex, 1);
    settings.videoIndex = 4;
    ASSERT_TRUE(ok(settings));
    const fs::path players = home.path() / ".config" / "zt" / "Zt.ini";
    EXPECT_EQ(zttest::ReadFile(players), "[Zt]\nInstall=12\nVideo=4\nWin=32\nQuality=0\nMute=0\nTypeMixing=16\n");
    EXPECT_EQ(zttest::ReadFile(prefix.path() / "share" / "zt" / "data" / "Zt.ini"), first);
    EXPECT_EQ(setup::ReadSettings(program).videoIndex, 4);
}

TEST_F(SetupSettingsTest, FindsTheFileWhateverItsCase) {
    fs::remove(dir.path() / "data");
    fs::create_directory(dir.path() / "DATA");
    zttest::WriteFile(dir.path() / "DATA" / "ZT.INI", "[ZT]\nVIDEO=1\n");
    EXPECT_EQ(platform::NativePath(setup::FileToWrite(folder)), (dir.path() / "DATA" / "ZT.INI").string());
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.videoIndex, 1);
    settings.videoIndex = 0;
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(zttest::ReadFile(dir.path() / "DATA" / "ZT.INI"), "[ZT]\nVIDEO=0\nQuality=0\nMute=0\nTypeMixing=16\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "DATA"), fs::directory_iterator{}), 1);
}

TEST_F(SetupSettingsTest, OkMakesAMissingDataFolder) {
    fs::remove(dir.path() / "data");
    EXPECT_EQ(setup::FileToWrite(folder), folder + "data\\Zt.ini");
    ASSERT_TRUE(ok(setup::ReadSettings(folder)));
    EXPECT_EQ(settingsBytes(), "[Zt]\nVideo=3\nQuality=0\nMute=0\nTypeMixing=16\n");
}

TEST_F(SetupSettingsTest, OkFailsWhenTheFileCannotBeWritten) {
    fs::remove(dir.path() / "data");
    zttest::WriteFile(dir.path() / "data", "not a folder");
    EXPECT_FALSE(ok(setup::ReadSettings(folder)));
    EXPECT_EQ(zttest::ReadFile(dir.path() / "data"), "not a folder");
}

}  // namespace
