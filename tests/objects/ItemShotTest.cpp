#include "objects/DoorTestLevel.h"

namespace zttest {
namespace {

using ItemShotTest = DoorTest;

// The player shoots at `elevation` over an item lying ahead on `floor`
// ("h" is 200 high), with a wall behind it. Only a harmful item (give code
// 0, negative amount) hit below max(half its height, 100) over its floor
// is destroyed, stopping the shot; every other item lets the shot pass.
TEST_F(ItemShotTest, AHarmfulItemShotLowEnoughIsDestroyed) {
    struct Case {
        char item;
        char floor;
        int32_t elevation;
        bool destroyed;
    };
    const Case cases[] = {
        {'x', '.', 99, true},   {'x', '.', 100, false},  // the mine is 30 high
        {'x', 'h', 299, true},  {'x', 'h', 300, false},
        {'y', '.', 119, true},  {'y', '.', 120, false},  // 240 high
        {'i', '.', 50, false},                           // first aid
        {'z', '.', 50, false},                           // harmful, but not to health
    };
    for (const Case& c : cases) {
        Facing(c.item, c.floor, "y 3 24 8 0 0 0 -50 Big mine\nz 3 24 1 0 0 1 -10 Drain\n");
        const int32_t cell = Cell(1, 2);
        const Projectile& shot = Fire(c.elevation);
        ASSERT_TRUE(HitsWithin(shot, 10)) << c.item << c.elevation;
        EXPECT_EQ(world->ThingMap[cell], c.destroyed ? BlankCode : c.item) << c.item << c.elevation;
        EXPECT_EQ(shot.placement.z < 2 * LevelSide, c.destroyed) << c.item << c.elevation;
        const Placement& at = ItemOf(c.item).placement;
        EXPECT_EQ(world->cellAt(at.x, at.z) == cell && at.y == -c.elevation, c.destroyed) << c.item << c.elevation;
        ReleaseWorld(*world);
    }
}

}  // namespace
}  // namespace zttest
