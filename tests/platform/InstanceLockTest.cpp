#include "platform/InstanceLock.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl/SdlPlatform.h"
#include "support/TestSupport.h"

namespace {

// Every lock of a test lives in a runtime folder of its own.
class InstanceLockTest : public ::testing::Test {
protected:
    InstanceLockTest() {
        const char* saved = std::getenv("XDG_RUNTIME_DIR");
        hadFolder_ = saved != nullptr;
        if (hadFolder_) previous_ = saved;
        setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
    }
    ~InstanceLockTest() override {
        if (hadFolder_) setenv("XDG_RUNTIME_DIR", previous_.c_str(), 1);
        else unsetenv("XDG_RUNTIME_DIR");
    }

    zttest::TempDir dir_;

private:
    bool hadFolder_ = false;
    std::string previous_;
};

TEST_F(InstanceLockTest, OneHolderAtATime) {
    platform::InstanceLock first;
    platform::InstanceLock second;
    EXPECT_EQ(first.path(), dir_.folder() + "TWindow_3D_GAME.lock");
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(first.acquire());
    EXPECT_FALSE(second.acquire());
    first.release();
    EXPECT_TRUE(second.acquire());
    EXPECT_FALSE(first.acquire());
}

TEST_F(InstanceLockTest, TheFirstCopyToAskKeepsTheLockUntilItEnds) {
    auto first = std::make_unique<platform::SdlPlatform>();
    platform::SdlPlatform second;
    EXPECT_FALSE(first->gameWindowExists());
    EXPECT_TRUE(second.gameWindowExists());
    EXPECT_FALSE(first->gameWindowExists());  // still its own
    first.reset();
    EXPECT_FALSE(second.gameWindowExists());
}

// The holder names itself in the file; a copy that cannot take the lock
// calls it, and the holder takes the call once.
TEST_F(InstanceLockTest, ALaterCopyCallsTheHolder) {
    platform::InstanceLock first;
    platform::InstanceLock second;
    EXPECT_FALSE(second.callHolder()) << "nobody holds the lock yet";
    ASSERT_TRUE(first.acquire());
    platform::InstanceLock::TakeCall();
    EXPECT_EQ(zttest::ReadFile(first.path()), std::to_string(::getpid()));
    EXPECT_FALSE(second.acquire());
    EXPECT_FALSE(platform::InstanceLock::TakeCall());
    EXPECT_TRUE(second.callHolder());
    EXPECT_TRUE(platform::InstanceLock::TakeCall());
    EXPECT_FALSE(platform::InstanceLock::TakeCall());
}

}  // namespace
