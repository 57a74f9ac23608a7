#include "world/Collision.h"
#include "world/WorldTest.h"

namespace zttest {
namespace {

constexpr int32_t Side = 1024;
constexpr int32_t Centre = Side + Side / 2;  // of cell 1 on either axis
constexpr int32_t Eye = -300;                // y of a mover whose eye is 300 above the level floor

// Floors of several heights and kinds, and a low passable thing.
const std::string Records =
    "n 0 0 1 0 0 1000 CEIL FLOOR STEP STEP\n"
    "p 0 16 1 -30000 0 1000 CEIL FLOOR STEP STEP\n"
    "a 0 16 1 10 0 1000 CEIL FLOOR STEP STEP\nb 0 16 1 40 0 1000 CEIL FLOOR STEP STEP\n"
    "c 0 16 1 20 0 1000 CEIL FLOOR STEP STEP\nd 0 16 1 30 0 1000 CEIL FLOOR STEP STEP\n"
    "Sprite=THING 0\nl 6 16 1 100 0\n";

class CollisionTest : public WorldTest {
protected:
    // Sets up a level from its thing rows and floor rows (file order).
    void Maps(int width, const std::string& things, const std::string& floors) {
        const int length = static_cast<int>(things.size()) / width;
        std::string level = LevelHead(width, length, Side) + Records + "[TMap]\n";
        for (int r = 0; r < length; ++r) level += things.substr(r * width, width) + "\n";
        level += "[FCMap]\n";
        for (int r = 0; r < length; ++r) level += floors.substr(r * width, width) + "\n";
        ASSERT_EQ(SetUpText(level), "");
    }
    std::pair<int32_t, int32_t> Slide(int32_t x, int32_t z, int32_t tx, int32_t tz, int32_t r = 238) {
        SlideMove(*world, x, z, tx, tz, Eye, 30000, r);
        return {x, z};
    }
};

using Point = std::pair<int32_t, int32_t>;

TEST_F(CollisionTest, AStepIntoAWallStopsAtTheSnapPoint) {
    Maps(3, "WWWW WWWW", ".........");
    EXPECT_EQ(Slide(Centre, Centre, Centre + 600, Centre), (Point{2 * Side - 238 - 1, Centre}));
    EXPECT_EQ(Slide(Centre, Centre, Centre - 600, Centre), (Point{Side + 238, Centre}));
    EXPECT_EQ(Slide(Centre, Centre, Centre, Centre + 600), (Point{Centre, 2 * Side - 238 - 1}));
    EXPECT_EQ(Slide(Centre, Centre, Centre + 100, Centre - 50), (Point{Centre + 100, Centre - 50}));  // free
}

TEST_F(CollisionTest, ARadiusAbove255CountsAs255) {
    Maps(3, "WWWW WWWW", ".........");
    EXPECT_EQ(Slide(Centre, Centre, Centre + 600, Centre, 300), (Point{2 * Side - 255 - 1, Centre}));
}

TEST_F(CollisionTest, ADiagonalStepIntoAWallSlidesAlongIt) {
    // Open: the centre cell and the one above it (larger z).
    Maps(3, "W WW WWWW", ".........");
    EXPECT_EQ(Slide(Centre, Centre, Centre + 700, Centre + 300), (Point{2 * Side - 238 - 1, Centre + 300}));
    // Mainly along z into the wall below: x goes on, z snaps.
    EXPECT_EQ(Slide(Centre, Centre, Centre + 100, Centre - 700), (Point{Centre + 100, Side + 238}));
}

TEST_F(CollisionTest, AFreeAxisMovesAndTheBlockedOneSnaps) {
    Maps(4, "WWWWW  WWWWW", "............");
    EXPECT_EQ(Slide(Centre, Centre, Centre + 800, Centre + 400), (Point{Centre + 800, 2 * Side - 238 - 1}));
}

TEST_F(CollisionTest, HalfCellPointHelpsPastACorner) {
    // The mover stands low in its cell, so its footprint reaches the row
    // below, where the east cell is a wall; in its own row the east is open.
    Maps(3, "WWWW  W W", ".........");
    EXPECT_EQ(Slide(Centre, Side + 200, Centre + 700, Side + 300), (Point{Centre + 700, Centre}));
}

TEST_F(CollisionTest, StandingRules) {
    Maps(3, "   l     ", "n........");
    // A floor without the passable flag cannot be entered at any height.
    for (int32_t y : {-1, -300, -20000})
        EXPECT_EQ(CanStand(*world, Side / 2, 2 * Side + Side / 2, 100, y, 30000), 0) << y;
    // A passable thing of elevation 100 lets only an eye above 100 pass.
    EXPECT_EQ(CanStand(*world, Side / 2, Centre, 100, -100, 30000), 0);
    EXPECT_EQ(CanStand(*world, Side / 2, Centre, 100, -101, 30000), 1);
    // The blank floor: an eye at or below it cannot stand.
    EXPECT_EQ(CanStand(*world, Centre, Side / 2, 100, 0, 30000), 0);
    EXPECT_EQ(CanStand(*world, Centre, Side / 2, 100, -1, 30000), 1);
}

TEST_F(CollisionTest, ReachDoublesAboveTheFloor) {
    Maps(1, " ", "p");
    EXPECT_EQ(CanStand(*world, Side / 2, Side / 2, 100, -20000, 30000), 1);  // 50000 above the floor
    EXPECT_EQ(CanStand(*world, Side / 2, Side / 2, 100, -20000, 24999), 0);
    EXPECT_EQ(CanStand(*world, Side / 2, Side / 2, 100, -20000, 25000), 1);
    EXPECT_EQ(CanStand(*world, Side / 2, Side / 2, 100, -20001, 30000), 0);  // the blank mover map stops at 20000
    EXPECT_EQ(CanStand(*world, Side / 2, Side / 2, 100, 65536 - 300, 30000), 1);  // only y's low 16 bits count
}

TEST_F(CollisionTest, FloorUnderTakesTheHighestOfFourFloors) {
    Maps(2, "    ", "abcd");
    EXPECT_EQ(FloorUnder(*world, Side, Side, 100), 40);
    EXPECT_EQ(FloorUnder(*world, Side / 2, Side / 2, 100), 20);  // file row 2 is the low row
    EXPECT_EQ(FloorUnder(*world, -500, -500, 100), 20);         // outside the map: border cells
}

TEST_F(CollisionTest, StepMoveGoesAlongOrAcrossTheHeading) {
    Maps(3, "         ", ".........");
    Placement mover;
    mover.x = mover.z = Centre;
    mover.y = Eye;
    mover.radius = 238;
    mover.step = -300;  // forward
    StepMove(*world, mover, 0, 30000);
    EXPECT_EQ(mover.x, Centre);
    EXPECT_EQ(mover.z, Centre + 300);
    StepMove(*world, mover, 1, 30000);  // at heading + 90
    EXPECT_EQ(mover.x, Centre - 300);
    EXPECT_EQ(mover.z, Centre + 300);
    mover.heading = 300;  // sideways wraps past 359
    mover.step = 100;
    StepMove(*world, mover, 1, 30000);
    EXPECT_EQ(mover.x, Centre - 300 + (100 * 16384 >> 15));
}

}  // namespace
}  // namespace zttest
