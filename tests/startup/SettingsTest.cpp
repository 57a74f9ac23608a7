/*
 * MapVideo, EffectiveQuality, LibraryName, ProgramFolderOf and DriveOf are pure mappings, checked
 * value by value. The Read...Settings functions fill the global config from a ProfileSnapshot of a
 * settings file written to a temporary folder. They are checked by what config holds afterwards.
 */
#include "startup/Settings.h"

#include "startup/Config.h"
#include "support/TestSupport.h"

namespace {

TEST(SettingsTest, VideoValuesGiveSizeAndScale) {
    struct Case {
        int32_t video;
        VideoMode expected;
    };
    // Values 0 to 5 give their sizes at scale 1. Values 11 to 15 give the size of the value less
    // ten at scale 2, so 13 gives 640 x 480 like 3. Every other value falls back to 320 x 240 at
    // scale 1, including 6 to 10, 16, negatives and huge ones.
    const Case cases[] = {
        {0, {1, 320, 200}},  {1, {1, 320, 240}},   {2, {1, 640, 400}},  {3, {1, 640, 480}},
        {4, {1, 800, 600}},  {5, {1, 1024, 768}},  {6, {1, 320, 240}},  {9, {1, 320, 240}},
        {10, {1, 320, 240}}, {11, {2, 320, 240}},  {13, {2, 640, 480}}, {15, {2, 1024, 768}},
        {16, {1, 320, 240}}, {-1, {1, 320, 240}},  {1000000, {1, 320, 240}},
    };
    for (const Case& c : cases) {
        VideoMode mode = MapVideo(c.video);
        EXPECT_EQ(mode.scale, c.expected.scale) << c.video;
        EXPECT_EQ(mode.width, c.expected.width) << c.video;
        EXPECT_EQ(mode.height, c.expected.height) << c.video;
    }
}

// Quality 0 is kept only with at least 60000000 bytes of memory and becomes 1 below that; 1 and 2
// pass through unchanged. LibraryName gives "Zt.dat" for 0 and adds the number for 1 and 2.
TEST(SettingsTest, QualityFollowsMemoryAndNamesTheLibrary) {
    struct Case {
        int32_t quality;
        uint64_t memory;
        const char* library;
    };
    const Case cases[] = {
        {0, 48000000, "Zt-1.dat"},   // small machine: forced to 1
        {0, 67108864, "Zt.dat"},     // 64 MB keeps 0
        {0, 59999999, "Zt-1.dat"},
        {0, 60000000, "Zt.dat"},
        {2, 256000000, "Zt-2.dat"},
        {1, 256000000, "Zt-1.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LibraryName(EffectiveQuality(c.quality, c.memory)), c.library) << c.quality << " " << c.memory;
}

// The drive and file name are removed and the rest is lower-cased, keeping its closing separator;
// a bare name gives no folder. DriveOf gives the lower-cased drive with its colon, or "" when
// there is none.
TEST(SettingsTest, ProgramFolderIsLowerCasedWithoutDrive) {
    EXPECT_EQ(ProgramFolderOf("C:\\GAMES\\PLAY\\GAME.EXE"), "\\games\\play\\");
    EXPECT_EQ(ProgramFolderOf("/Home/Player/Games/Zt"), "/home/player/games/");
    EXPECT_EQ(ProgramFolderOf("Zt"), "");
    EXPECT_EQ(DriveOf("D:\\CD"), "d:");
    EXPECT_EQ(DriveOf("."), "");
}

class SettingsFileTest : public zttest::HeadlessTest {
protected:
    // The settings file with the content, as read.
    platform::ProfileSnapshot settings(const std::string& content) {
        // Rewrites Zt.ini on each call before taking the snapshot; folder() already ends in a
        // separator.
        zttest::WriteFile(dir.path() / "Zt.ini", content);
        return platform::ProfileSnapshot(dir.folder() + "Zt.ini");
    }
    zttest::TempDir dir;
};

// With no Quality line, 256000000 bytes still yield quality 1. With no Video line the window is
// 320 x 200, the size MapVideo gives for 0.
TEST_F(SettingsFileTest, MinimalFileGivesTheGameDefaults) {
    const platform::ProfileSnapshot file = settings("[Zt]\nInstall=12\n");
    ReadLibrarySettings(file, 256000000);
    ReadVideoSettings(file);
    ReadSoundSettings(file);
    EXPECT_EQ(config.quality, 1);
    EXPECT_EQ(config.libraryName, "Zt-1.dat");
    EXPECT_EQ(config.windowWidth, 320);
    EXPECT_EQ(config.windowHeight, 200);
    EXPECT_EQ(config.viewSize, 6);
    EXPECT_TRUE(config.musicDisabled);
    EXPECT_EQ(config.mute, 0);
    EXPECT_EQ(config.maxLevel, 0);
}

// The line before any section and the unclosed "[Zt" are passed over. Win=70000 keeps only its low
// 16 bits, which is 4464. A CDPath this long leaves no drive, and a negative MaxLevel is kept as
// read. Quality 0 stays 0 because the memory is above the limit.
TEST_F(SettingsFileTest, AbsurdAndGarbageValuesStayHarmless) {
    const platform::ProfileSnapshot file =
        settings("garbage line\n[Zt\n[Zt]\nQuality=zzz\nVideo=99999999999999\nWin=70000\nVolumeMusic=x1\n"
                 "CDPath=" + std::string(5000, 'c') + "\nMaxLevel=-5\n");
    ReadLibrarySettings(file, 256000000);
    ReadVideoSettings(file);
    ReadSoundSettings(file);
    EXPECT_EQ(config.quality, 0);                   // no digits: 0
    EXPECT_EQ(config.windowWidth, 320);              // unknown video value
    EXPECT_EQ(config.windowHeight, 240);
    EXPECT_EQ(config.viewSize, static_cast<int16_t>(70000));  // kept as 16 bits
    EXPECT_TRUE(config.musicDisabled);
    EXPECT_EQ(config.cdDrive, "");
    EXPECT_EQ(config.maxLevel, -5);
}

// The window, scaling and mouse lines: missing ones give today's full
// screen, shape-keeping nearest scaling and a mouse at speed 10.
TEST_F(SettingsFileTest, DisplayAndMouseLines) {
    struct Case {
        const char* lines;
        bool windowed, wholeMultiples, smoothFilter, mouse;
        int32_t mouseSpeed;
    };
    // Windowed is on for any nonzero value, while Scale and Filter are on only at exactly 1. Mouse
    // is off only at 0, and "x" reads as 0. MouseSpeed is held between 1 and 100.
    const Case cases[] = {
        {"", false, false, false, true, 10},
        {"Windowed=1\nScale=1\nFilter=1\nMouse=0\nMouseSpeed=35\n", true, true, true, false, 35},
        {"Windowed=7\nScale=2\nFilter=9\nMouse=2\nMouseSpeed=0\n", true, false, false, true, 1},
        {"MouseSpeed=100000\n", false, false, false, true, 100},
        {"MouseSpeed=-3\nMouse=x\n", false, false, false, false, 1},
    };
    for (const Case& c : cases) {
        // Each case reads a fresh file and all five fields are compared, so a missing line must
        // reset a value that the previous case set.
        ReadControlSettings(settings(std::string("[Zt]\nInstall=12\n") + c.lines));
        EXPECT_EQ(config.windowed, c.windowed) << c.lines;
        EXPECT_EQ(config.wholeMultiples, c.wholeMultiples) << c.lines;
        EXPECT_EQ(config.smoothFilter, c.smoothFilter) << c.lines;
        EXPECT_EQ(config.mouse, c.mouse) << c.lines;
        EXPECT_EQ(config.mouseSpeed, c.mouseSpeed) << c.lines;
    }
}

}  // namespace
