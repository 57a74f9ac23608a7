// The game's own reading of the [Keys] section: a bound key plays, and a
// line naming a key that does not exist is written to the error log; so are
// a fixed key and a key bound twice, which still play as they are bound.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "PlayRoot.h"

namespace zttest {
namespace {

class KeyLines : public HeadlessTest {};

// A new game played holding W, which has to walk.
void ExpectWWalks(platform::HeadlessPlatform& machine, const PlayRoot& root) {
    const auto result = root.play(machine, std::string(NewGame) + PastAttempt + "hold W 600\nwait 200\n");
    ASSERT_EQ(result.code, 0) << result.end();
    const auto steps = result.with("step=");
    ASSERT_FALSE(steps.empty());
    EXPECT_NE(TraceField(steps.front(), "z"), TraceField(steps.back(), "z")) << "W walked";
}

TEST_F(KeyLines, ABoundKeyWalksAndAnUnknownNameIsLogged) {
    PlayRoot root("[Keys]\nForward=W\nBack=Down,Sideways\n");
    ExpectWWalks(machine(), root);
    EXPECT_THAT(root.read("ERROR/ERROR.TXT"), ::testing::HasSubstr("[Keys] Back=Down,Sideways: no key is called \"Sideways\""));
}

// The error log's [Keys] lines, in their order.
std::vector<std::string> KeysLogLines(const PlayRoot& root) {
    std::istringstream log(root.read("ERROR/ERROR.TXT"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        if (line.starts_with("[Keys]")) lines.push_back(line);
    return lines;
}

TEST_F(KeyLines, AFixedKeyAndAKeyBoundTwiceAreLoggedAndStayBound) {
    PlayRoot root("[Keys]\nForward=W\nStepRight=D\nLookAhead=W,Home\nLookUp=Sideways\n");
    ExpectWWalks(machine(), root);
    EXPECT_EQ(KeysLogLines(root), (std::vector<std::string>{
                                      "[Keys] LookUp=Sideways: no key is called \"Sideways\"; the command keeps its keys",
                                      "[Keys] W is bound to both Forward and LookAhead",
                                      "[Keys] StepRight: D is a fixed key (frame rate)",
                                  }));
}

}  // namespace
}  // namespace zttest
