/*
 * Tests the setup dialog's settings layer. ReadSettings finds and parses the settings file below a
 * program folder, ButtonExit acts on the Ok or Cancel button, and helpers decide box values and
 * captions for unknown modes. Each test builds a program folder with a data folder in a temporary
 * directory and writes a settings file when it needs one. After the button it compares file bytes,
 * so that untouched lines, line endings and case can be checked. Ok writes only what differs from
 * the file as read, making the file, the data folder or the player's own copy when needed; Cancel
 * writes nothing.
 */
#include "setup/SetupSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    // SetUp runs after the members are initialised, so dir already exists and iniPath already
    // points into the folder made here.
    void SetUp() override { fs::create_directory(dir.path() / "data"); }

    void writeSettings(const std::string& content) { zttest::WriteFile(iniPath, content); }
    std::string settingsBytes() const { return zttest::ReadFile(iniPath); }
    // The buttons, for settings read from the file as it is now.
    bool ok(const setup::SetupSettings& settings) {
        // ButtonExit gets both the edited settings and a fresh read of the file as it stands now;
        // the tests below show Ok writing only the keys that differ between them.
        return setup::ButtonExit(ExitButton::SaveExit, settings, setup::ReadSettings(settings.programFolder));
    }
    bool cancel(const setup::SetupSettings& settings) {
        return setup::ButtonExit(ExitButton::CancelExit, settings, setup::ReadSettings(settings.programFolder));
    }

    zttest::TempDir dir;
    std::string folder = dir.folder();
    fs::path iniPath = dir.path() / "data" / "Zt.ini";
};

TEST_F(SetupSettingsTest, NoFileShowsDefaultsAndOkWritesThemWithTheInstallationMark) {
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.programFolder, folder);
    EXPECT_TRUE(settings.newFile);
    EXPECT_EQ(settings.video, 3);  // 640x480
    EXPECT_EQ(settings.quality, 0);
    EXPECT_EQ(settings.mute, 0);
    EXPECT_EQ(settings.typeMixing, 16);
    EXPECT_FALSE(fs::exists(iniPath));

    ASSERT_TRUE(ok(settings));
    // A new file starts with the Install=12 mark and then the shown defaults; once written, the
    // file no longer reads as new.
    EXPECT_EQ(settingsBytes(), "[Zt]\nInstall=12\nVideo=3\nQuality=0\nMute=0\nTypeMixing=16\n");
    EXPECT_FALSE(setup::ReadSettings(folder).newFile);
}

// Every key is read as the game reads it: leading digits, the game's
// default for a missing or empty line, the game's range.
TEST_F(SetupSettingsTest, KeysReadAsTheGameReadsThem) {
    // Each value tests one reading rule: 13 is kept although no item matches it, "high" gives 0,
    // "1x" gives its leading 1, an empty TypeMixing falls back to 16, and MouseSpeed 500 is held
    // to 100.
    writeSettings("[Zt]\nVideo=13\nQuality=high\nMute=1x\nTypeMixing=\nSmooth=0\nWindowed=2\nMouse=0\nMouseSpeed=500\n");
    const setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_FALSE(settings.newFile);
    EXPECT_EQ(settings.video, 13);
    EXPECT_EQ(settings.quality, 0);
    EXPECT_EQ(settings.mute, 1);
    EXPECT_EQ(settings.typeMixing, 16);
    EXPECT_EQ(settings.smooth, 0);
    EXPECT_EQ(settings.windowed, 2);
    EXPECT_EQ(settings.mouse, 0);
    EXPECT_EQ(settings.mouseSpeed, 100) << "the game's limit";
    // With only the mark present, the missing keys take the game's defaults, which differ from the
    // no-file values above: Video 0 instead of 3 and Quality 1 instead of 0.
    writeSettings("[Zt]\nInstall=12\n");
    const setup::SetupSettings missing = setup::ReadSettings(folder);
    EXPECT_EQ(missing.video, 0) << "the game's default";
    EXPECT_EQ(missing.quality, 1) << "the game's default";
    EXPECT_EQ(missing.smooth, 1);
    EXPECT_EQ(missing.mouse, 1);
    EXPECT_EQ(missing.mouseSpeed, 10);
}

// "Ok" with nothing changed leaves the file byte for byte, whatever it
// holds; what changed is written, and nothing else.
TEST_F(SetupSettingsTest, OkWritesOnlyWhatChanged) {
    // Holds values the reader changes (Mute=1x, MouseSpeed=500) and a key line naming an unknown
    // key; Ok with no edits must leave all of them as text, not rewrite them in normal form.
    const std::string original = "[Zt]\r\nInstall=12\r\nVideo=13\r\nQuality=5\r\nMute=1x\r\nMouseSpeed=500\r\n[Keys]\r\nFire=Control,Nope\r\nUse=E\r\n";
    writeSettings(original);
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.keys[Bound::Fire], DefaultBindings()[Bound::Fire]) << "a line naming no key keeps the default";
    EXPECT_EQ(settings.keys[Bound::Use], std::vector<int>{'E'});
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(settingsBytes(), original);

    settings.video = 4;
    settings.mute = 0;
    settings.windowed = 1;
    settings.mouseSpeed = 35;
    // A binding is a list of key codes; it is written as names separated by commas, as the
    // expected file below shows.
    settings.keys[Bound::Forward] = {'W', vk::PadUp};
    ASSERT_TRUE(ok(settings));
    // Changed lines are rewritten in place and keep CRLF; Windowed and Forward had no line, so
    // each is added at the end of its own section, Windowed before the [Keys] header.
    EXPECT_EQ(settingsBytes(), "[Zt]\r\nInstall=12\r\nVideo=4\r\nQuality=5\r\nMute=0\r\nMouseSpeed=35\r\nWindowed=1\r\n"
                               "[Keys]\r\nFire=Control,Nope\r\nUse=E\r\nForward=W,PadUp\r\n");
    const setup::SetupSettings again = setup::ReadSettings(folder);
    EXPECT_EQ(again.windowed, 1);
    EXPECT_EQ(again.keys[Bound::Forward], (std::vector<int>{'W', vk::PadUp}));
}

// A box left as it showed keeps the stored value; one the player changed
// is 1 or 0.
TEST_F(SetupSettingsTest, ABoxKeepsItsValueUnlessChanged) {
    struct Case {
        int32_t asRead;
        bool ticked;
        int32_t stored;
    };
    // Worked cases: read 7 and still ticked stores 7, read 7 and unticked stores 0, read 0 and
    // newly ticked stores 1.
    for (Case c : {Case{1, true, 1}, Case{7, true, 7}, Case{0, false, 0}, Case{7, false, 0}, Case{0, true, 1}})
        EXPECT_EQ(setup::BoxValue(c.asRead, c.ticked), c.stored) << c.asRead << " " << c.ticked;
}

TEST_F(SetupSettingsTest, AStoredVideoModeOutsideTheItemsIsNamedForWhatTheGameMakesOfIt) {
    // 13 and 15 are named as half-size modes; any other unknown value is shown as 320x240 together
    // with its raw number, negatives included.
    EXPECT_EQ(setup::OtherVideoCaption(13), "640x480 (half size)");
    EXPECT_EQ(setup::OtherVideoCaption(15), "1024x768 (half size)");
    EXPECT_EQ(setup::OtherVideoCaption(7), "320x240 (Video=7)");
    EXPECT_EQ(setup::OtherVideoCaption(-2), "320x240 (Video=-2)");
}

TEST_F(SetupSettingsTest, CancelLeavesTheFileByteForByte) {
    // The file has a comment line and no final newline, and Cancel must keep both even though
    // video and mute were edited.
    const std::string original = "; keep me\r\n[Zt]\r\nVideo=0\r\nMute=1\r\nQuality=3\r\nTypeMixing=8";
    writeSettings(original);
    setup::SetupSettings settings = setup::ReadSettings(folder);
    settings.video = 5;
    settings.mute = 0;
    ASSERT_TRUE(cancel(settings));
    EXPECT_EQ(settingsBytes(), original);
}

TEST_F(SetupSettingsTest, CancelCreatesNothing) {
    // Removing data leaves the directory empty, so Cancel must make neither the folder nor a file.
    fs::remove(dir.path() / "data");
    ASSERT_TRUE(cancel(setup::ReadSettings(folder)));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(SetupSettingsTest, OkKeepsEveryOtherLine) {
    const std::string head = "; Zt settings\r\n[Zt]\r\nInstall=12\r\nvideo=2\r\nWin=32\r\n; sound\r\n";
    const std::string tail = "\r\n[Other]\r\nVideo=9\r\nQuality=7\r\n";
    writeSettings(head + "MUTE = 0\r\nUnknown=abc\r\n" + tail);
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.video, 2);
    settings.mute = 1;
    ASSERT_TRUE(ok(settings));
    // Only the changed line is rewritten; it keeps the key's own case and the text before "="
    // ("MUTE "), loses the space after it, and every other line, the [Other] section included,
    // stays as it was.
    EXPECT_EQ(settingsBytes(), head + "MUTE =1\r\nUnknown=abc\r\n" + tail);
}

// Installed (the data in ../share/zt from its folder), the dialog shows the
// player's settings, or the installed first ones while there are none, and
// "Ok" writes the player's file, made from the first settings.
TEST_F(SetupSettingsTest, InstalledItEditsThePlayersSettings) {
    // Installed layout: the program sits in prefix/games and the first settings in
    // prefix/share/zt/data; HOME is set and XDG_CONFIG_HOME removed, so the player's file is
    // expected under HOME/.config/zt.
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
    EXPECT_EQ(settings.video, 1);
    settings.video = 4;
    ASSERT_TRUE(ok(settings));
    const fs::path players = home.path() / ".config" / "zt" / "Zt.ini";
    EXPECT_EQ(zttest::ReadFile(players), "[Zt]\nInstall=12\nVideo=4\nWin=32\n");
    // The installed first file is only read and is never written.
    EXPECT_EQ(zttest::ReadFile(prefix.path() / "share" / "zt" / "data" / "Zt.ini"), first);
    EXPECT_EQ(setup::ReadSettings(program).video, 4);
}

TEST_F(SetupSettingsTest, FindsTheFileWhateverItsCase) {
    fs::remove(dir.path() / "data");
    fs::create_directory(dir.path() / "DATA");
    zttest::WriteFile(dir.path() / "DATA" / "ZT.INI", "[ZT]\nVIDEO=1\n");
    // FileToWrite returns the existing file with its own case, so Ok updates it and no second file
    // in another case appears beside it.
    EXPECT_EQ(platform::NativePath(setup::FileToWrite(folder)), (dir.path() / "DATA" / "ZT.INI").string());
    setup::SetupSettings settings = setup::ReadSettings(folder);
    EXPECT_EQ(settings.video, 1);
    settings.video = 0;
    ASSERT_TRUE(ok(settings));
    EXPECT_EQ(zttest::ReadFile(dir.path() / "DATA" / "ZT.INI"), "[ZT]\nVIDEO=0\n");
    // Both the program folder and DATA still hold exactly one entry each.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "DATA"), fs::directory_iterator{}), 1);
}

TEST_F(SetupSettingsTest, OkMakesAMissingDataFolder) {
    fs::remove(dir.path() / "data");
    // With no data folder found, the path falls back to data\Zt.ini under the program folder, and
    // Ok makes the folder before writing.
    EXPECT_EQ(setup::FileToWrite(folder), folder + "data\\Zt.ini");
    ASSERT_TRUE(ok(setup::ReadSettings(folder)));
    EXPECT_EQ(settingsBytes(), "[Zt]\nInstall=12\nVideo=3\nQuality=0\nMute=0\nTypeMixing=16\n");
}

TEST_F(SetupSettingsTest, OkFailsWhenTheFileCannotBeWritten) {
    fs::remove(dir.path() / "data");
    // A plain file takes the data folder's name, so neither the folder nor the settings file can
    // be made; Ok reports false and leaves that file as it was.
    zttest::WriteFile(dir.path() / "data", "not a folder");
    EXPECT_FALSE(ok(setup::ReadSettings(folder)));
    EXPECT_EQ(zttest::ReadFile(dir.path() / "data"), "not a folder");
}

}  // namespace
