#include "platform/InstanceLock.h"

#include <cstdlib>

#include "support/TestSupport.h"

namespace {

TEST(InstanceLockTest, OneHolderAtATime) {
    zttest::TempDir dir;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    std::string previous = saved ? saved : "";
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);

    platform::InstanceLock first;
    platform::InstanceLock second;
    EXPECT_EQ(first.path(), dir.folder() + "TWindow_3D_GAME.lock");
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(first.acquire());
    EXPECT_TRUE(second.held());
    EXPECT_FALSE(second.acquire());
    first.release();
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.acquire());

    if (saved) setenv("XDG_RUNTIME_DIR", previous.c_str(), 1); else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
