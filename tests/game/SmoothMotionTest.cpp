// Frames drawn between the logic steps: whatever their rate, the game
// decides the same (traces, end hashes, recordings and replays), and the
// frames show the walk between the steps, or the same picture standing
// still.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "PlayRoot.h"
#include "game/GameFlow.h"
#include "main/headless/DemoRunner.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/RenderState.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

class SmoothMotion : public HeadlessTest, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(FramesASecond, SmoothMotion, ::testing::Values(35, 60, 144));

uint64_t EndHash(const std::string& end) { return std::stoull(end.substr(end.find("hash=") + 5), nullptr, 16); }

std::string Script(const std::string& name) { return ReadFile(std::string(ZT_LEVEL_SOURCES) + "/" + name); }

TEST_P(SmoothMotion, TheWalkThroughsPlayStepForStepAsWithoutFramesBetween) {
    PlayRoot root("Video=0\nMaxLevel=5\n");
    std::string script;
    for (int level = 1; level <= 5; ++level) script += Script("LEVEL" + std::to_string(level) + ".play");
    const auto once = root.play(machine(), script);
    ASSERT_EQ(once.code, 0) << once.end();
    const int flipsBefore = machine().flips;
    PlayRoot smooth("Video=0\nMaxLevel=5\n");
    const auto between = smooth.play(machine(), script, 0, {}, GetParam());
    ASSERT_EQ(between.code, 0) << between.end();
    EXPECT_EQ(between.lines, once.lines);
    EXPECT_THAT(between.end(), HasSubstr("end scene=menu level=5"));
    EXPECT_GT(machine().flips - flipsBefore, 2 * static_cast<int>(TraceField(between.lines[between.lines.size() - 2], "step")))
        << "frames were drawn between the steps";
}

// The default demos recorded again at this rate store the data's own
// command files, and replay to the same end at any rate.
TEST_P(SmoothMotion, TheDefaultDemosRecordAndReplayAsWithoutFramesBetween) {
    PlayRoot root("MaxDemo=2\nVideo=0\n");
    for (int32_t demo : {1, 2}) {
        const std::string name = "rec" + std::to_string(demo) + ".cmd";
        const auto session = root.play(machine(), Script("../demos/demo" + std::to_string(demo) + ".play"), 0, {}, GetParam());
        ASSERT_EQ(session.code, 0);
        EXPECT_TRUE(root.read("data/" + name) == ReadFile(std::string(ZT_GAME_ROOT) + "/data/" + name)) << name;
        for (const int fps : {0, GetParam()}) {
            DemoRunOptions options;
            options.root = root.path();
            options.demo = demo;
            options.fps = fps;
            const DemoRunResult result = RunDemo(machine(), options);
            ASSERT_EQ(result.code, 0) << result.failure;
            EXPECT_EQ(result.hash, EndHash(session.end())) << "demo " << demo << " replayed at " << fps;
        }
    }
}

// The imp in view acts from what the step's own view sees, never from a
// frame drawn between steps: the recording and its replays are the same.
TEST_P(SmoothMotion, ARecordingWithAMonsterInViewIsTheSameAtAnyRate) {
    const std::string level =
        LevelText({"WWWWWWW", "W     W", "W  m  W", "W     W", "W     W", "W  g  W", "W  M  W", "WWWWWWW"},
                  std::vector<std::string>(8, "aaaaaaa"), std::string(WeaponRecords) + ArenaRecords);
    const std::string script = std::string(StartRecording) +
                               "hold Up 700\nhold Left 150\nwait 1500\nhold Control 150\nwait 1200\nhold Control 150\nwait 800\n";
    std::map<int, std::string> files;
    std::map<int, PlayRoot::Result> sessions;
    for (const int fps : {0, GetParam()}) {
        PlayRoot root("MaxDemo=1\n");
        root.addResources(ArenaArt());
        root.level("DEMO1", level);
        sessions[fps] = root.play(machine(), script, 0, {}, fps);
        ASSERT_EQ(sessions[fps].code, 0);
        files[fps] = root.read("data/rec1.cmd");
        DemoRunOptions options;
        options.root = root.path();
        options.demo = 1;
        options.fps = GetParam();
        EXPECT_EQ(RunDemo(machine(), options).hash, EndHash(sessions[fps].end())) << "recorded at " << fps;
    }
    EXPECT_FALSE(sessions[0].with("clones=1").empty()) << "shots flew while the imp was in view";
    EXPECT_EQ(sessions[GetParam()].lines, sessions[0].lines);
    EXPECT_TRUE(files[GetParam()] == files[0]);
}

// What each frame flipped while a level is played shows: the latest step
// and the camera it was drawn from, and a checksum of its pixels.
struct Shown {
    uint32_t step;
    int32_t x, z;
    uint64_t pixels;
};

uint64_t Checksum(const platform::HeadlessPlatform& machine) {
    uint64_t sum = 1469598103934665603ull;
    for (int y = 0; y < machine.height(); ++y)
        for (int x = 0; x < machine.width(); ++x) sum = (sum ^ machine.pixel(x, y)) * 1099511628211ull;
    return sum;
}

// Position (x, z) of each step on the trace.
std::map<uint32_t, std::pair<long, long>> StepPlaces(const std::vector<std::string>& lines) {
    std::map<uint32_t, std::pair<long, long>> places;
    for (const std::string& line : lines)
        if (line.rfind("step=", 0) == 0)
            places[static_cast<uint32_t>(TraceField(line, "step"))] = {TraceField(line, "x"), TraceField(line, "z")};
    return places;
}

bool Within(long value, long a, long b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// At 72 frames a second, frames come 13 or 14 ms apart: three or four to a
// step. Walking, each shows the camera between the two latest steps and
// they differ; standing, they are one picture.
TEST_F(HeadlessTest, FramesBetweenStepsShowTheWalkBetweenTheStepsAndStandingStillTheSamePicture) {
    PlayRoot root;
    root.level("LEVEL1", LevelText({"WWW", "W@W", "W W", "W W", "W W", "W W", "W W", "W W", "WMW", "WWW"},
                                     std::vector<std::string>(10, "aaa")));
    std::vector<Shown> shown;
    machine().setAfterFlip([&shown](platform::HeadlessPlatform& m) {
        if (game.world != nullptr && game.between.drawn)
            shown.push_back(Shown{game.totalSteps, render.viewRecord.cameraX, render.viewRecord.cameraZ, Checksum(m)});
    });
    const auto result = root.play(machine(), "wait 300\npress Return\nwait 300\npress Return\n" +
                                                 std::string(PastAttempt) + "hold Up 700\nwait 600\n",
                                  0, {}, 72);
    machine().setAfterFlip(nullptr);
    ASSERT_EQ(result.code, 0);
    const auto places = StepPlaces(result.lines);

    int walking = 0, standing = 0;
    std::map<uint32_t, std::set<uint64_t>> pictures;
    for (const Shown& frame : shown) {
        ASSERT_TRUE(places.count(frame.step) && places.count(frame.step - 1)) << frame.step;
        const auto [x0, z0] = places.at(frame.step - 1);
        const auto [x1, z1] = places.at(frame.step);
        EXPECT_TRUE(Within(frame.x, x0, x1) && Within(frame.z, z0, z1))
            << "step " << frame.step << ": " << frame.x << "," << frame.z << " not between " << x0 << "," << z0
            << " and " << x1 << "," << z1;
        pictures[frame.step].insert(frame.pixels);
        if (z0 != z1) ++walking;
        if (x0 == x1 && z0 == z1) ++standing;
    }
    EXPECT_GT(walking, 20);
    EXPECT_GT(standing, 20);
    for (const auto& [step, set] : pictures) {
        const auto [x0, z0] = places.at(step - 1);
        const auto [x1, z1] = places.at(step);
        if (std::abs(z1 - z0) > 20) {
            EXPECT_GE(set.size(), 3u) << "frames between steps " << step - 1 << " and " << step;
        }
        if (x0 == x1 && z0 == z1) {
            EXPECT_EQ(set.size(), 1u) << "standing still between steps " << step - 1 << " and " << step;
        }
    }
}

}  // namespace
}  // namespace zttest
