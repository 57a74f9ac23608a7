// The map as a player uses it on the default first level: held at the
// start and after a walk it shows more walls, its arrow turns with the
// player, it follows the player between the steps, G + 1 shows the whole
// level, Automap=0 keeps the last picture, and holding it anywhere along
// the walk-throughs and the demo recordings changes nothing of the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "PlayRoot.h"
#include "game/GameFlow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/Automap.h"
#include "render/RenderState.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

// What the view window showed when a trace line was printed.
struct Sample {
    bool map = false;   // the map command was given
    int walls = 0;      // pixels of walls seen
    int dimWalls = 0;   // of walls known from the whole map only
    int dots = 0;       // of monsters and items
    std::set<int> arrow;  // where the arrow's pixels are
    uint64_t window = 0;  // a checksum of the window
    int32_t zoom = 0;
    size_t colours = 0;   // distinct pixel values in the window
};

Sample Look(const platform::HeadlessPlatform& machine) {
    const ViewRecord& record = render.viewRecord;
    const ViewWindow w = WindowFor(record.screenWidth, record.viewHeight, record.viewSize);
    const MapColours colours;
    Sample sample;
    sample.map = game.mapMode != 0;
    sample.zoom = game.map.zoom;
    sample.window = 1469598103934665603ull;
    std::set<uint16_t> colourSet;
    for (int y = w.top; y <= w.bottom; ++y)
        for (int x = w.left; x <= w.right; ++x) {
            const uint16_t pixel = machine.pixel(x, y);
            sample.walls += pixel == colours.wall;
            sample.dimWalls += pixel == colours.unseenWall;
            sample.dots += pixel == colours.monster || pixel == colours.item;
            if (pixel == colours.player) sample.arrow.insert(y * 4096 + x);
            sample.window = (sample.window ^ pixel) * 1099511628211ull;
            colourSet.insert(pixel);
        }
    sample.colours = colourSet.size();
    return sample;
}

class AutomapPlay : public HeadlessTest {
protected:
    // Plays the script on LEVEL1 with a full-size view; a sample per step.
    std::vector<Sample> Play(const std::string& settings, const std::string& keys, int fps = 0) {
        PlayRoot root("Video=0\nWin=32\n" + settings);
        std::vector<Sample> samples;
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + keys, 0, [&] {
            if (game.world != nullptr) samples.push_back(Look(machine()));
            return std::string();
        }, fps);
        EXPECT_EQ(result.code, 0) << result.end();
        return samples;
    }
    // The samples of each stretch of steps with the map shown.
    static std::vector<std::vector<Sample>> Holds(const std::vector<Sample>& samples) {
        std::vector<std::vector<Sample>> holds;
        bool inHold = false;
        for (const Sample& s : samples) {
            if (s.map && !inHold) holds.emplace_back();
            if (s.map) holds.back().push_back(s);
            inHold = s.map;
        }
        return holds;
    }
};

// Held at the start, after walking and turning, and while turning.
constexpr const char* LookWalkLook = "down Tab\nwait 300\nup Tab\nwait 100\nhold Up 1500\nhold Left 400\nhold Up 1000\n"
                                     "down Tab\nwait 300\nhold Right 300\nwait 200\nup Tab\nwait 100\n";

TEST_F(AutomapPlay, WalkingShowsMoreOfTheLevelAndTheArrowTurnsWithThePlayer) {
    for (const int fps : {0, 60}) {
        SCOPED_TRACE(fps);
        const auto holds = Holds(Play("", LookWalkLook, fps));
        ASSERT_EQ(holds.size(), 2u);
        // The first step of a hold may still show the frame before it.
        ASSERT_GE(holds[1].size(), 3u);
        const Sample& start = holds[0].back();
        const Sample& walked = holds[1][1];
        EXPECT_GT(start.walls, 0);
        EXPECT_GT(walked.walls, start.walls) << "more cells seen after the walk";
        EXPECT_EQ(start.dimWalls + start.dots, 0) << "nothing of the whole map";
        EXPECT_FALSE(start.arrow.empty());
        EXPECT_NE(holds[1].back().arrow, walked.arrow) << "the arrow turned while the map was held";
    }
}

// Each press of a zoom key is one step nearer or farther, whatever the
// keys' toggles; a nearer map shows the walls at more pixels.
TEST_F(AutomapPlay, EachPressOfAZoomKeyIsOneStep) {
    const auto holds = Holds(Play("", "down Tab\nwait 300\npress Z\nwait 300\npress X\nwait 100\npress X\nwait 300\nup Tab\n"));
    ASSERT_EQ(holds.size(), 1u);
    std::vector<int32_t> zooms;
    for (const Sample& s : holds[0])
        if (zooms.empty() || zooms.back() != s.zoom) zooms.push_back(s.zoom);
    EXPECT_EQ(zooms, (std::vector<int32_t>{DefaultMapZoom, DefaultMapZoom + 1, DefaultMapZoom, DefaultMapZoom - 1}));
    int32_t wallsAt[MapZoomSteps] = {};
    for (const Sample& s : holds[0]) wallsAt[s.zoom] = s.walls;
    EXPECT_GT(wallsAt[DefaultMapZoom + 1], wallsAt[DefaultMapZoom]);
}

TEST_F(AutomapPlay, TheWholeMapCheatShowsEveryCellWithItsItemsAndMonsters) {
    const auto holds = Holds(Play("", "down G\npress 1\nup G\nwait 100\ndown Tab\nwait 300\nup Tab\nwait 100\n"));
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_GT(holds[0].back().dimWalls, 0);
    EXPECT_GT(holds[0].back().dots, 0);
}

TEST_F(AutomapPlay, MapModeOneTogglesTheMapWithEachPress) {
    const auto holds = Holds(Play("MapMode=1\n", "press Tab\nwait 500\npress Tab\nwait 300\n"));
    ASSERT_EQ(holds.size(), 1u);
    EXPECT_GE(holds[0].size(), 7u) << "shown from the first press to the second";
    EXPECT_GT(holds[0].back().walls, 0);
}

// Without the map the command freezes the picture: the player turns, the
// window keeps the view it showed (not a cleared screen) and shows no map.
TEST_F(AutomapPlay, AutomapZeroKeepsTheLastPicture) {
    const auto holds = Holds(Play("Automap=0\n", "down Tab\nwait 200\nhold Left 400\nwait 100\nup Tab\nwait 100\n"));
    ASSERT_EQ(holds.size(), 1u);
    ASSERT_GE(holds[0].size(), 8u);
    for (size_t i = 1; i < holds[0].size(); ++i) {
        EXPECT_EQ(holds[0][i].window, holds[0][1].window) << "step " << i << " of the hold";
        EXPECT_EQ(holds[0][i].walls, 0);
        EXPECT_GT(holds[0][i].colours, 50u) << "a picture of the level, not a cleared window";
    }
}

// The map key held down and let go at many places (keys only: the script's
// timing is as it was).
std::string WithMapHeld(const std::string& script) {
    std::istringstream lines(script);
    std::string out, line;
    for (int number = 0; std::getline(lines, line); ++number) {
        out += line + "\n";
        if (number % 40 == 10) out += "down Tab\n";
        if (number % 40 == 25) out += "up Tab\n";
    }
    return out + "up Tab\n";
}

TEST_F(AutomapPlay, HoldingTheMapAlongTheWalkThroughsChangesNothingOfTheGame) {
    std::string script;
    for (int level = 1; level <= 5; ++level)
        script += ReadFile(std::string(ZT_LEVEL_SOURCES) + "/LEVEL" + std::to_string(level) + ".play");
    for (const int fps : {0, 60}) {
        PlayRoot root("Video=0\nMaxLevel=5\n");
        const auto once = root.play(machine(), script, 0, {}, fps);
        PlayRoot mapped("Video=0\nMaxLevel=5\n");
        int shown = 0;
        const auto withMap = mapped.play(machine(), WithMapHeld(script), 0, [&] {
            shown += game.mapMode != 0;
            return std::string();
        }, fps);
        EXPECT_GT(shown, 1000) << fps;
        EXPECT_THAT(withMap.end(), HasSubstr("end scene=menu level=5"));
        EXPECT_EQ(withMap.end(), once.end()) << fps;
    }
}

// The default demos recorded again with the map held at moments end as
// their recordings do.
TEST_F(AutomapPlay, HoldingTheMapWhileRecordingTheDefaultDemosChangesNothingOfTheGame) {
    for (const int demo : {1, 2}) {
        const std::string script = ReadFile(std::string(ZT_LEVEL_SOURCES) + "/../demos/demo" + std::to_string(demo) + ".play");
        PlayRoot root("MaxDemo=2\nVideo=0\n");
        const auto once = root.play(machine(), script);
        PlayRoot mapped("MaxDemo=2\nVideo=0\n");
        const auto withMap = mapped.play(machine(), WithMapHeld(script));
        EXPECT_EQ(withMap.end(), once.end()) << demo;
        EXPECT_NE(WithMapHeld(script), script);
    }
}

}  // namespace
}  // namespace zttest
