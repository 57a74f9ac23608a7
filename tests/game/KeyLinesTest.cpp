// The game's own reading of the [Keys] section: a bound key plays, and a
// line naming a key that does not exist is written to the error log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayRoot.h"

namespace zttest {
namespace {

class KeyLines : public HeadlessTest {};

TEST_F(KeyLines, ABoundKeyWalksAndAnUnknownNameIsLogged) {
    PlayRoot root("[Keys]\nForward=W\nBack=Down,Sideways\n");
    const auto result = root.play(machine(), std::string(NewGame) + PastAttempt + "hold W 600\nwait 200\n");
    ASSERT_EQ(result.code, 0) << result.end();
    const auto steps = result.with("step=");
    ASSERT_FALSE(steps.empty());
    EXPECT_NE(TraceField(steps.front(), "z"), TraceField(steps.back(), "z")) << "W walked";
    EXPECT_THAT(root.read("ERROR/ERROR.TXT"), ::testing::HasSubstr("[Keys] Back=Down,Sideways: no key is called \"Sideways\""));
}

}  // namespace
}  // namespace zttest
