// What a played frame does with the keys and the player's state, seen
// through whole games on the generated data: R back to the title, the run
// and walk messages, the aim taken from the view's tilt, and the red tint
// and grid while the player is being hurt.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "PlayRoot.h"
#include "game/GameFlow.h"
#include "graphics/PixelFormat.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "platform/Keys.h"
#include "shell/FrameHeader.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

class PlayedFrame : public HeadlessTest {};

// The messages shown on the message line, in order, each once however many
// frames show it.
std::vector<std::string> MessagesShown(const PlayRoot::Result& result) {
    std::vector<std::string> shown;
    for (const std::string& line : result.with(" message=")) {
        const std::string message = QuotedField(line, "message");
        const bool blank = message.find_first_not_of(' ') == std::string::npos;
        if (!blank && (shown.empty() || shown.back() != message)) shown.push_back(message);
    }
    return shown;
}

TEST_F(PlayedFrame, RAloneLeavesTheLevelForTheTitle) {
    struct Case {
        const char* keys;
        const char* scene;
    };
    const Case cases[] = {
        {"press R\nwait 300\n", "end scene=title"},
        {"hold Up 300\npress R\nwait 300\n", "end scene=title"},
        {"down Up\nwait 100\npress R\nwait 100\nup Up\nwait 300\n", "end scene=game level=1"},  // not R alone
        {"wait 300\n", "end scene=game level=1"},
        {"press 3\nwait 300\n", "end scene=game level=1"},  // a weapon key reads no other key
    };
    PlayRoot root;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + c.keys);
        ASSERT_EQ(result.code, 0) << result.end();
        EXPECT_THAT(result.end(), HasSubstr(c.scene));
    }
}

TEST_F(PlayedFrame, CapsLockSaysRunModeAndWalkModeWhenRunningEnds) {
    struct Case {
        const char* keys;  // each case ends with Caps Lock off and every key up
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"press CapsLock\nwait 300\npress CapsLock\nwait 300\n", {"Run mode", "Walk mode"}},
        {"hold Shift 500\nwait 300\n", {}},  // Shift runs without a word
        // Caps Lock off while Shift still runs: walking only once Shift is up.
        {"down Shift\nwait 100\npress CapsLock\nwait 100\npress CapsLock\nwait 300\nup Shift\nwait 300\n",
         {"Run mode", "Walk mode"}},
    };
    PlayRoot root;
    const auto shift = [this] { return " shift=" + std::to_string(machine().keyHeld(vk::Shift) ? 1 : 0); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + c.keys, 0, shift);
        ASSERT_EQ(result.code, 0) << result.end();
        EXPECT_EQ(MessagesShown(result), c.messages);
        const auto walking = result.with("message=\"Walk mode\"");
        if (!walking.empty()) {
            EXPECT_EQ(TraceField(walking.front(), "shift"), 0) << "walking starts only with Shift up";
        }
    }
}

// The player's aim: the angle its shots take their pitch from.
std::string Aim() {
    return objects.player == nullptr ? std::string() : " aim=" + std::to_string(objects.player->placement.pitch);
}

TEST_F(PlayedFrame, TheAimIsHalfTheTiltShiftedInto0To359) {
    struct Case {
        const char* look;  // the look keys, then Left held: a word without a look
        long pitch;        // 320 x 200: five a look step, within -66..66
        long aim;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"press PageUp\n", 5, 2},
        {"press PageDown\n", -5, 357},  // -5 >> 1 is -3, not -2
        {"press PageDown\npress PageDown\n", -10, 355},
        {"press PageDown\npress PageDown\npress PageDown\n", -15, 352},
        {"hold PageUp 1500\n", 66, 33},
        {"hold PageDown 1500\n", -66, 327},
    };
    PlayRoot root;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        const auto result =
            root.play(machine(), std::string(NewGame) + PastAttempt + c.look + "wait 100\nhold Left 300\n", 0, Aim);
        ASSERT_EQ(result.code, 0) << result.end();
        const auto frames = result.with("step=");
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(TraceField(frames.back(), "pitch"), c.pitch);
        EXPECT_EQ(TraceField(frames.back(), "aim"), c.aim);
    }
}

// How the colour table stands against the base one: 0 the same, 1 warmer
// (no red lower, no green or blue higher), 2 otherwise.
long Warmth(const std::array<uint8_t, 1024>& base) {
    const uint8_t* now = FrameHeader.colourTable;
    if (std::equal(base.begin(), base.end(), now)) return 0;
    for (size_t i = 0; i < base.size(); i += 4)
        if (now[i] > base[i] || now[i + 1] > base[i + 1] || now[i + 2] < base[i + 2]) return 2;
    return 1;
}

// Whether the top-left corner of the screen shows the damage grid: red on
// every other pixel of every other row, shifted by one from row to row.
long Grid(const platform::HeadlessPlatform& screen) {
    const uint16_t red = StandardColours.red;
    for (int y = 0; y < 8; y += 2)
        for (int x = (y / 2 + 1) % 2; x < 8; x += 2)
            if (screen.pixel(x, y) != red) return 0;
    return 1;
}

TEST_F(PlayedFrame, BeingHurtTintsTheViewRedAndLaysTheGridOverItOnlyWhileItLasts) {
    // A pool of slime that takes 4 health a step ("w") one cell ahead, dry
    // floor beyond it.
    PlayRoot root;
    root.level("LEVEL1", LevelText({"WWWWW", "WW WW", "WW WW", "WWMWW", "WWWWW"},
                                   {"aaaaa", "aaaaa", "aawaa", "aaaaa", "aaaaa"},
                                   "Sprite = LIQ_SLIME 1024\n"
                                   "w 12 16 8 -128 0 1152 CEIL_BEAM LIQ_SLIME STEP_STONE STEP_FALL 0 -96\n"));
    std::array<uint8_t, 1024> base{};
    bool baseTaken = false;
    const auto watch = [&]() -> std::string {
        if (objects.player == nullptr) return "";
        if (!baseTaken) std::memcpy(base.data(), FrameHeader.colourTable, base.size());
        baseTaken = true;
        return " tint=" + std::to_string(game.tint) + " warmth=" + std::to_string(Warmth(base)) +
               " grid=" + std::to_string(Grid(machine()));
    };
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + "hold Up 1500\nwait 500\n", 0, watch);
    ASSERT_EQ(result.code, 0) << result.end();
    const auto frames = result.with("step=");
    ASSERT_GT(frames.size(), 2u);
    int hurtFrames = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(frames[i]);
        ASSERT_GT(TraceField(frames[i], "health"), 0);
        const bool hurt = TraceField(frames[i], "health") < TraceField(frames[i - 1], "health");
        hurtFrames += hurt;
        EXPECT_EQ(TraceField(frames[i], "tint"), hurt ? 1 : 0);
        EXPECT_EQ(TraceField(frames[i], "warmth"), hurt ? 1 : 0);
        EXPECT_EQ(TraceField(frames[i], "grid"), hurt ? 1 : 0);
    }
    EXPECT_GT(hurtFrames, 1);
    EXPECT_EQ(TraceField(frames.back(), "tint"), 0) << "out of the pool";
}

}  // namespace
}  // namespace zttest
