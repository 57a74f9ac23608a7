// zt-headless render run as a program on the generated game data: golden
// views of "TEST" and "LEVEL1" in two screen sizes and both pixel formats,
// compared pixel for pixel with the checked-in pictures; the colour table
// of its files; its command-line errors. Run with ZT_UPDATE_GOLDEN=1 to
// write the pictures anew (look at every changed picture before committing it).

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "GameRoot.h"
#include "Png.h"
#include "resources/LittleEndian.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourceLibrary.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

ProgramRun RunRender(const std::string& arguments) {
    return RunProgram(std::string(ZT_HEADLESS) + " render " + arguments + " 2>&1");
}

// A 24-bit screenshot file: its colour table and its pixels as RGBA.
struct Screenshot {
    std::vector<uint8_t> colourTable;
    RgbaImage image;
};

bool ReadScreenshot(const std::string& path, Screenshot& shot) {
    const std::string bytes = ReadFile(path);
    const auto* b = reinterpret_cast<const uint8_t*>(bytes.data());
    if (bytes.size() < 1078 || b[0] != 'B' || b[1] != 'M' || GetU16(b + 28) != 24) return false;
    const int width = static_cast<int>(GetU32(b + 18)), height = static_cast<int>(GetU32(b + 22));
    const uint32_t offset = GetU32(b + 10);
    const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    if (bytes.size() < offset + rowBytes * static_cast<size_t>(height)) return false;
    shot.colourTable.assign(b + 54, b + 54 + 1024);
    shot.image = BlankImage(width, height, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = b + offset + rowBytes * static_cast<size_t>(height - 1 - y);  // rows bottom-up
        for (int x = 0; x < width; ++x) {
            uint8_t* out = shot.image.at(x, y);
            out[0] = row[x * 3 + 2];
            out[1] = row[x * 3 + 1];
            out[2] = row[x * 3 + 0];
            out[3] = 255;
        }
    }
    return true;
}

struct View {
    const char* name;
    const char* level;
    int x, z, heading, pitch;
};

// Cell (column c, file row r) of a level of L rows has its middle at
// x = c x 1024 + 512, z = (L - 1 - r) x 1024 + 512.
const View Views[] = {
    // LEVEL1: from the hall down the one-cell corridor to the door at its end.
    {"corridor", "LEVEL1", 5632, 12800, 180, 0},
    // TEST: the raised platform in the hall, two steps of wood.
    {"steps", "TEST", 16896, 14848, 0, 0},
    // TEST: the west wall of the hall: a barred panel and a closed door.
    {"doors", "TEST", 9728, 21000, 90, 0},
    // LEVEL1: the pillared hall, looking up eight look steps.
    {"lookup", "LEVEL1", 7680, 13824, 0, 40},
};

struct Mode {
    int video, width, height;
};
const Mode Modes[] = {{0, 320, 200}, {3, 640, 480}};

using GoldenParam = std::tuple<View, Mode, bool>;

class GoldenViewTest : public ::testing::TestWithParam<GoldenParam> {};

TEST_P(GoldenViewTest, MatchesItsPicture) {
    const auto& [view, mode, rgb555] = GetParam();
    TempDir dir;
    const std::string bmp = dir.folder() + "view.bmp";
    char arguments[512];
    std::snprintf(arguments, sizeof arguments,
                  "--root '%s' --level %s --x %d --z %d --heading %d --pitch %d --video %d --view-size 32 "
                  "--pixel-format %s --out '%s'",
                  GameRoot().c_str(), view.level, view.x, view.z, view.heading, view.pitch, mode.video,
                  rgb555 ? "555" : "565", bmp.c_str());
    const ProgramRun run = RunRender(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Screenshot shot;
    ASSERT_TRUE(ReadScreenshot(bmp, shot));
    ASSERT_EQ(shot.image.width, mode.width);
    ASSERT_EQ(shot.image.height, mode.height);
    const std::string golden = std::string(ZT_FIXTURES) + "/render/" + view.name + "-" + std::to_string(mode.width) +
                               "x" + std::to_string(mode.height) + "-" + (rgb555 ? "555" : "565") + ".png";
    if (std::getenv("ZT_UPDATE_GOLDEN") != nullptr) {
        ASSERT_EQ(WritePng(golden, shot.image), "");
        GTEST_SKIP() << "wrote " << golden;
    }
    RgbaImage expected;
    ASSERT_EQ(ReadPng(golden, expected), "") << golden;
    ASSERT_EQ(expected.width, mode.width);
    ASSERT_EQ(expected.height, mode.height);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < mode.height; ++y)
        for (int x = 0; x < mode.width; ++x)
            if (std::memcmp(expected.at(x, y), shot.image.at(x, y), 4) != 0 && differing++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << golden << ": first at " << firstX << "," << firstY;
}

std::string GoldenName(const ::testing::TestParamInfo<GoldenParam>& info) {
    const View& view = std::get<0>(info.param);
    const Mode& mode = std::get<1>(info.param);
    return std::string(view.name) + "_" + std::to_string(mode.width) + "x" + std::to_string(mode.height) +
           (std::get<2>(info.param) ? "_555" : "_565");
}

INSTANTIATE_TEST_SUITE_P(Views, GoldenViewTest,
                         ::testing::Combine(::testing::ValuesIn(Views), ::testing::ValuesIn(Modes), ::testing::Bool()),
                         GoldenName);

class RenderCommandTest : public HeadlessTest {};

// One view of the hall of "TEST" in a video mode, read back from its file.
void RenderHall(int video, Screenshot& shot) {
    TempDir dir;
    const std::string bmp = dir.folder() + "view.bmp";
    const ProgramRun run = RunRender(std::string("--root '") + GameRoot() + "' --level TEST --x 19968 --z 11776 " +
                                     "--heading 0 --video " + std::to_string(video) + " --out '" + bmp + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(ReadScreenshot(bmp, shot));
}

TEST_F(RenderCommandTest, DoubledVideoModesDrawAtHalfTheWindowSize) {
    Screenshot shot;
    ASSERT_NO_FATAL_FAILURE(RenderHall(13, shot));
    EXPECT_EQ(shot.image.width, 320);  // 640 x 480 at scale 2
    EXPECT_EQ(shot.image.height, 240);
}

TEST_F(RenderCommandTest, TheColourTableIsTheLevelPaletteAsTheDisplayKeepsIt) {
    Screenshot shot;
    ASSERT_NO_FATAL_FAILURE(RenderHall(0, shot));
    ResourceLibrary library(GameRoot() + "/data/Zt.dat");
    const uint8_t* palette = getPalette("GAMEP1");  // 6-bit components
    for (int i = 0; i < 256; ++i) {
        const uint8_t expected[4] = {static_cast<uint8_t>(palette[i * 3 + 2] * 4),
                                     static_cast<uint8_t>(palette[i * 3 + 1] * 4),
                                     static_cast<uint8_t>(palette[i * 3] * 4), 0};
        ASSERT_EQ(std::memcmp(&shot.colourTable[static_cast<size_t>(i) * 4], expected, 4), 0) << i;
    }
}

TEST_F(RenderCommandTest, BadCommandLinesAreRefusedWithTheUsage) {
    const std::string root = std::string("--root '") + GameRoot() + "' ";
    const std::string place = "--x 19968 --z 11776 --heading 0 ";
    struct Case {
        std::string arguments;
        std::string reason;
    };
    const Case cases[] = {
        {root + place + "--out x.bmp", "missing --level"},
        {root + "--level TEST --z 1 --heading 0 --out x.bmp", "missing --x"},
        {root + "--level TEST " + place + "--out x.bmp --pitch", "no value for --pitch"},
        {root + "--level TEST " + place + "--out x.bmp --pixel-format 888", "--pixel-format is 555 or 565"},
        {root + "--level TEST " + place + "--out x.bmp --view-size 40", "bad value for --view-size: 40"},
        {root + "--level TEST " + place + "--out x.bmp --x 12", "--x given twice"},
        {root + "--level TEST " + place + "--out x.bmp --zoom 2", "unknown option --zoom"},
        {root + "--level TEST --x 1e3 --z 1 --heading 0 --out x.bmp", "bad value for --x: 1e3"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunRender(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_EQ(run.output.substr(0, run.output.find('\n')), c.reason) << c.arguments;
        EXPECT_NE(run.output.find("usage: zt-headless render --root ROOT"), std::string::npos);
    }
}

TEST_F(RenderCommandTest, AMissingLevelIsReportedLikeTheGameReportsIt) {
    TempDir dir;
    const ProgramRun run = RunRender(std::string("--root '") + GameRoot() +
                                     "' --level NOSUCH --x 0 --z 0 --heading 0 --out '" + dir.folder() + "x.bmp'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("nosuch.lv"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.bmp"));
}

}  // namespace
}  // namespace zttest
