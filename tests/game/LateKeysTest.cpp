// A frame reads its keys once its step's tick has come: a key that goes
// down while the frame waits for the tick counts in that frame's step.

#include <gtest/gtest.h>

#include "PlayRoot.h"
#include "game/GameFlow.h"
#include "platform/Keys.h"

namespace zttest {
namespace {

// A machine on which the turn key goes down during a frame's wait, at the
// pump after the wait of the frame that runs step `atStep`.
class KeyDuringTheWait : public platform::HeadlessPlatform {
public:
    explicit KeyDuringTheWait(uint32_t atStep) : atStep_(atStep) {}
    void pumpInput() override {
        if (game.world != nullptr && game.levelSteps + 1 == atStep_) press(vk::Left);
    }

private:
    uint32_t atStep_;
};

class LateKeys : public HeadlessTest {};

TEST_F(LateKeys, AKeyThatGoesDownDuringTheWaitCountsInTheStepAfterIt) {
    constexpr uint32_t Step = 20;
    auto owned = std::make_unique<KeyDuringTheWait>(Step);
    KeyDuringTheWait& machine = *owned;
    platform::Install(std::move(owned));
    PlayRoot root("Video=0\n");
    const auto played = root.play(machine, std::string(NewGame) + PastAttempt + "wait 600\n");
    ASSERT_EQ(played.code, 0) << played.end();
    long turnedAt = 0;
    for (const std::string& line : played.with("step="))
        if (turnedAt == 0 && TraceField(line, "heading") != 0) turnedAt = TraceField(line, "step");
    // The word of step 20 reaches the player after it; it turns in step 21.
    EXPECT_EQ(turnedAt, Step + 1);
}

}  // namespace
}  // namespace zttest
