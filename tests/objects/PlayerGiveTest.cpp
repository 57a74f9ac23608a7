/*
 * Exercises Player::give, which takes a code and an amount and returns whether the item is taken.
 * Depending on the code it changes the player's stats, treasure or position, or the world's map
 * and exit flags. Table cases check that health and reserve stay within their maxima and that
 * pushes slide the player while its map mark follows. Other cases check that hurting only follows
 * a loss, that counters add and keys combine, that the display is kept up to date, and that codes
 * without a meaning change nothing.
 */
#include "objects/PlayerTestLevel.h"

namespace zttest {
namespace {

using PlayerGiveTest = PlayerTest;

struct StockCase {
    int16_t code;
    int32_t amount;
    int16_t health, reserve;  // before; the maxima are 100 and 50
    bool accepted;
    // The stats expected after the give, in the order health, reserve, maximum health, maximum
    // reserve.
    int16_t healthAfter, reserveAfter, maxHealthAfter, maxReserveAfter;
};

TEST_F(PlayerGiveTest, HealthAndReserveStayWithinTheirMaxima) {
    // For example, health 80 plus 50 stops at the maximum 100, and health 20 minus 30 stops at 0.
    // Reserve 40 plus 30 stops at 50. A maximum-health item of 70000 wraps to 16 bits, 70000 -
    // 65536 = 4464. A maximum-reserve item of 20 raises 50 to 70 and fills the reserve up to it.
    const StockCase cases[] = {
        {GiveHealth, 25, 60, 0, true, 85, 0, 100, 50},
        {GiveHealth, 50, 80, 0, true, 100, 0, 100, 50},
        {GiveHealth, 10, 100, 0, false, 100, 0, 100, 50},  // full: the item stays
        {GiveHealth, -30, 20, 0, true, 0, 0, 100, 50},
        {GiveReserve, 30, 100, 40, true, 100, 50, 100, 50},
        {GiveReserve, 5, 100, 50, false, 100, 50, 100, 50},
        {GiveReserve, -60, 100, 50, true, 100, 0, 100, 50},
        {GiveMaxHealth, 150, 60, 0, true, 150, 0, 150, 50},
        {GiveMaxHealth, 70000, 60, 0, true, 4464, 0, 4464, 50},  // 16-bit
        {GiveMaxReserve, 20, 100, 10, true, 100, 70, 100, 70},
    };
    Player& player = StartInCorridor();
    for (const StockCase& c : cases) {
        player.stats[StatHealth] = c.health;
        player.stats[StatReserve] = c.reserve;
        player.stats[StatMaxHealth] = 100;
        player.stats[StatMaxReserve] = 50;
        EXPECT_EQ(player.give(c.code, c.amount), c.accepted) << c.code << " " << c.amount;
        EXPECT_EQ(player.stats[StatHealth], c.healthAfter) << c.code << " " << c.amount;
        EXPECT_EQ(player.stats[StatReserve], c.reserveAfter) << c.code << " " << c.amount;
        EXPECT_EQ(player.stats[StatMaxHealth], c.maxHealthAfter) << c.code << " " << c.amount;
        EXPECT_EQ(player.stats[StatMaxReserve], c.maxReserveAfter) << c.code << " " << c.amount;
    }
}

TEST_F(PlayerGiveTest, OnlyALossHurts) {
    Player& player = StartInCorridor();
    player.stats[StatHealth] = 50;
    player.give(GiveHealth, 5);
    EXPECT_EQ(player.takeHurt(), 0);
    player.give(GiveHealth, -5);
    // takeHurt reports a loss once and then clears it, so a gain alone never reports one.
    EXPECT_EQ(player.takeHurt(), 1);
    EXPECT_EQ(player.takeHurt(), 0);  // taken
}

TEST_F(PlayerGiveTest, CountersAddKeysCombineTreasureSums) {
    Player& player = StartInCorridor();
    TStatusDisplay& shown = ShowStatus();
    for (int16_t code : {4, 9, 11, 14}) {
        EXPECT_TRUE(player.give(code, 3));
        EXPECT_TRUE(player.give(code, 4));
        EXPECT_EQ(player.stats[code], 7) << code;
    }
    EXPECT_TRUE(player.give(GiveKeys, 1));
    // Keys combine as bits: 1, 4 and 1 give 1 | 4 = 5, not the sum 6. Treasure, unlike keys, adds:
    // 10 + 25 = 35.
    EXPECT_TRUE(player.give(GiveKeys, 4));
    EXPECT_TRUE(player.give(GiveKeys, 1));
    EXPECT_EQ(player.stats[StatKeys], 5);
    EXPECT_EQ(shown.keys, 5);
    EXPECT_TRUE(player.give(GiveTreasure, 10));
    EXPECT_TRUE(player.give(GiveTreasure, 25));
    EXPECT_EQ(player.treasure, 35);
    EXPECT_EQ(shown.treasure, 35);
}

TEST_F(PlayerGiveTest, StocksAreReportedToTheStatusDisplay) {
    Player& player = StartInCorridor();
    TStatusDisplay& shown = ShowStatus();
    player.stats[StatHealth] = 60;
    player.give(GiveHealth, 25);
    EXPECT_EQ(shown.health, 85);
    player.give(GiveMaxReserve, 30);
    // Each change is pushed to the display at once, for instance the reserve falling from 30 to
    // 20.
    EXPECT_EQ(shown.ammunition, 30);
    EXPECT_EQ(shown.maximumReserve, 30);
    player.give(GiveReserve, -10);
    EXPECT_EQ(shown.ammunition, 20);
    // The cheat sets both health and maximum health to 999 and shows both.
    player.cheatHealth();
    EXPECT_EQ(player.stats[StatHealth], 999);
    EXPECT_EQ(player.stats[StatMaxHealth], 999);
    EXPECT_EQ(shown.health, 999);
    EXPECT_EQ(shown.maximumHealth, 999);
}

TEST_F(PlayerGiveTest, CodesWithoutAMeaningAreAcceptedAndChangeNothing) {
    Player& player = StartInCorridor();
    int16_t before[PlayerStats];
    std::copy(std::begin(player.stats), std::end(player.stats), before);
    // Codes below, between and above the meaningful ones are all taken and leave stats, treasure
    // and both flags as they were.
    for (int16_t code : {-1, 15, 42, 49, 70, 98, 103, 199, 201, 999, 1001, 32767}) {
        EXPECT_TRUE(player.give(code, 5)) << code;
        EXPECT_TRUE(std::equal(std::begin(player.stats), std::end(player.stats), before)) << code;
    }
    EXPECT_EQ(player.treasure, 0);
    EXPECT_EQ(objects.exitReached, 0);
    EXPECT_EQ(world->mapItemFlag, 0);
}

TEST_F(PlayerGiveTest, TheMapItemSetsTheWorldsFlag) {
    Player& player = StartInCorridor();
    EXPECT_TRUE(player.give(GiveMapFlag, 0));
    EXPECT_EQ(world->mapItemFlag, 1);
}

TEST_F(PlayerGiveTest, TheExitIsRefusedAndFinishesTheLevel) {
    Player& player = StartInCorridor();
    UsedThing& ahead = PlaceUsedThing(1, 2);
    // The exit item is refused, so it stays, but it still marks the exit as reached.
    EXPECT_FALSE(player.give(GiveExit, 0));
    EXPECT_EQ(objects.exitReached, 1);
    player.stats[StatHealth] = 0;
    // Once the exit is reached, the life check reports the level finished even at 0 health, and no
    // death starts.
    EXPECT_EQ(player.lifeCheck(), LifeLevelFinished);
    EXPECT_EQ(player.deathState, 0);
    CommandWord commands = cmd::Forward | cmd::Fire;
    // The player now drops every command, and the thing ahead receives no use.
    player.interact(commands, nullptr);
    EXPECT_EQ(commands, 0u);
    EXPECT_EQ(player.commands, 0u);
    EXPECT_TRUE(ahead.received.empty());
}

struct PushCase {
    int16_t code;
    int32_t amount;
    // The expected x and z are absolute coordinates, given relative to the centre of column 1, row
    // 1.
    int32_t x, z;  // where the player ends, from the centre of column 1, row 1
};

TEST_F(PlayerGiveTest, PushesSlideThePlayerAndMoveItsMark) {
    const PushCase cases[] = {
        {GivePushX, 200, Centre(1) + 200, Centre(1)},
        {GivePushXToo, -200, Centre(1) - 200, Centre(1)},
        {GivePushX, 1000, 2 * LevelSide - 238 - 1, Centre(1)},  // stopped by the wall
        {GivePushZ, 1000, Centre(1), Centre(1) + 1000},         // into the next row
    };
    for (const PushCase& c : cases) {
        Player& player = StartInCorridor();
        EXPECT_TRUE(player.give(c.code, c.amount));
        EXPECT_EQ(player.placement.x, c.x) << c.code << " " << c.amount;
        EXPECT_EQ(player.placement.z, c.z) << c.code << " " << c.amount;
        EXPECT_EQ(world->MovingMap[PlayerCell(player)], 'M');
        // Exactly one 'M' must remain in the moving map, at the player's new cell, so the old mark
        // is gone.
        const int marks = static_cast<int>(std::count(world->MovingMap, world->MovingMap + world->cellCount, 'M'));
        EXPECT_EQ(marks, 1) << c.code << " " << c.amount;
        ReleaseWorld(*world);
    }
}

TEST_F(PlayerGiveTest, APushLandsOnTheFloorItReaches) {
    struct Landing {
        char floor;
        int32_t y;
    };
    // Lifted onto a higher floor at once; falling 75 toward a lower one.
    for (const Landing& c : {Landing{'h', -(200 + 300)}, Landing{'d', -300 + 75}, Landing{'.', -300}}) {
        // The push of 1000 carries the player one cell on, onto the floor set in the second floor
        // row.
        Player& player = Start({"W W", "W W", "WMW", "W W"}, {"...", std::string(".") + c.floor + ".", "...", "..."});
        player.give(GivePushZ, 1000);
        EXPECT_EQ(player.placement.y, c.y) << c.floor;
        ReleaseWorld(*world);
    }
}

}  // namespace
}  // namespace zttest
