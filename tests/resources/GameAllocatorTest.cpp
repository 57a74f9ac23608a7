/*
 * Checks the game allocator's live block counter: each mallocGame, granted or refused, adds one,
 * and freeGame takes one off. Refused calls throw, so tests that provoke them set the counter back
 * themselves before TearDown's zero check.
 */
#include <cstdlib>
#include <vector>

#include "resources/GameAllocator.h"
#include "ResourcesTestSupport.h"

namespace zttest {
namespace {

class GameAllocatorTest : public ResourcesTest {};

TEST_F(GameAllocatorTest, CountsLiveBlocks) {
    void* a = mallocGame(10);
    void* b = mallocGame(0);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(resources.liveBlocks, 2);
    freeGame(a);
    freeGame(b);
    EXPECT_EQ(resources.liveBlocks, 0);
}

TEST_F(GameAllocatorTest, TheBlockPastTheLimitFailsAndStaysCounted) {
    std::vector<void*> blocks;
    for (int i = 0; i < MaxLiveBlocks; ++i) blocks.push_back(mallocGame(4));
    EXPECT_EQ(FailureOf([] { mallocGame(1234); }), "\nmallocGame: Alloc memory error 1234\n");
    // The refused 1234-byte request is still counted, one past MaxLiveBlocks, and the refused
    // 4-byte request after it adds another.
    EXPECT_EQ(resources.liveBlocks, MaxLiveBlocks + 1);
    EXPECT_EQ(FailureOf([] { mallocGame(4); }), "\nmallocGame: Alloc memory error 4\n");
    resources.liveBlocks -= 2;  // the two refused requests
    for (void* block : blocks) freeGame(block);
}

TEST_F(GameAllocatorTest, NegativeSizesFail) {
    EXPECT_EQ(FailureOf([] { mallocGame(-5); }), "\nmallocGame: Alloc memory error -5\n");
    resources.liveBlocks = 0;
}

TEST_F(GameAllocatorTest, FreeingNullOrTooOftenFails) {
    EXPECT_EQ(FailureOf([] { freeGame(nullptr); }), "\nfreeGame: Free memory error!\nPointer is nil");
    resources.liveBlocks = 0;
    // With the counter at zero, a block not taken from mallocGame is refused with the same message
    // as null.
    void* block = std::malloc(4);  // a block the counter does not know
    EXPECT_EQ(FailureOf([&] { freeGame(block); }), "\nfreeGame: Free memory error!\nPointer is nil");
    std::free(block);  // the refused free left it alone
    resources.liveBlocks = 0;
}

}  // namespace
}  // namespace zttest
