/*
 * Checks the game's fixed-point math tables and the steppers that walk over them. SinCosTable,
 * SlopeAngleTable and RayStepTable are globals shared by all these tests. BuildRayStepTable
 * reshapes RayStepTable for one cell side, so each test that reads it builds it first. The Walk
 * helper drives SegmentStepper the way a caller loops over it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "world/Angles.h"
#include "world/MathTables.h"
#include "world/RayStepper.h"
#include "world/SegmentStepper.h"

namespace {

// Mirror angles do not give equal rows here: 30 gives 16384 but 150 gives 16383, and 330 gives
// -16383 against -16384 at 210. So each row is truncated on its own, and 360 comes back to 0.
TEST(MathTables, SineRowsTruncateWithTheGamesPi) {
    const std::vector<std::pair<int, int>> rows = {
        {0, 0},       {1, 571},   {2, 1143},   {30, 16384},  {45, 23170},   {60, 28377},
        {90, 32768},  {120, 28377}, {150, 16383}, {180, 0},   {210, -16384}, {270, -32768},
        {330, -16383}, {359, -571}, {360, 0},
    };
    for (auto [degree, value] : rows) EXPECT_EQ(Sine(degree), value) << "sine " << degree;
}

TEST(MathTables, CosineRowsFollowTheSinesInOneBlock) {
    const std::vector<std::pair<int, int>> rows = {
        {0, 32768}, {60, 16383}, {90, 0}, {120, -16384}, {180, -32768}, {240, -16383}, {300, 16384}, {360, 32768},
    };
    for (auto [degree, value] : rows) {
        EXPECT_EQ(Cosine(degree), value) << "cosine " << degree;
        // The cosines sit right after the 361 sine rows for 0 to 360, so the cosine of d is
        // SinCosTable[361 + d].
        EXPECT_EQ(SinCosTable[361 + degree], value);
    }
}

// The table has 101 rows for indices 0 to 100. As worked values, index 50 holds 27 and index 100
// holds 45.
TEST(MathTables, SlopeAngleTableIsComplete) {
    const int16_t expected[101] = {
        0,  1,  1,  2,  2,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  9,  9,  10, 10, 11, 11, 12, 13, 13, 14, 14,
        15, 15, 16, 16, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27,
        27, 28, 28, 29, 29, 30, 30, 30, 31, 31, 32, 32, 33, 33, 33, 34, 34, 35, 35, 35, 36, 36, 36, 37, 37, 37,
        38, 38, 39, 39, 39, 40, 40, 40, 40, 41, 41, 41, 42, 42, 42, 43, 43, 43, 44, 44, 44, 44, 45,
    };
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(SlopeAngleTable[i], expected[i]) << "slope " << i;
}

// BuildTrigTables can run again after the tables are built, and the rows keep their values.
TEST(MathTables, RebuildingGivesTheSameTables) {
    const int32_t sine150 = Sine(150);
    const int16_t slope50 = SlopeAngleTable[50];
    BuildTrigTables();
    EXPECT_EQ(Sine(150), sine150);
    EXPECT_EQ(SlopeAngleTable[50], slope50);
}

TEST(Angles, NormaliseAngle) {
    const std::vector<std::pair<int32_t, int>> cases = {
        {-1, 359}, {720, 0}, {359, 359}, {360, 0}, {0, 0}, {-360, 0}, {-721, 359}, {65536 + 10, 10},
    };
    // Any int32 wraps into 0 to 359, so -721 gives 359 and 65546 gives 10.
    for (auto [value, expected] : cases) EXPECT_EQ(NormaliseAngle(value), expected) << value;
    Angle stored = 5;
    // The two-argument form stores the wrapped second argument into the first and returns it. It
    // does not add to the old value: 5 plus -90 would give 275, but the result is 270.
    EXPECT_EQ(NormaliseAngle(stored, 365 + 360), 5);
    EXPECT_EQ(stored, 5);
    EXPECT_EQ(NormaliseAngle(stored, -90), 270);
    EXPECT_EQ(stored, 270);
}

TEST(Angles, AngleOfVector) {
    struct Case {
        int32_t a, b;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 0, 0},     {1, 0, 0},      {0, 1, 90},      {-1, 0, 180},    {0, -1, 270},   {1, 1, 45},
        {-5, 5, 135},  {200, -1, 360}, {-5, -5, 225},   {5, -5, 315},    {100, 50, 27},  {-100, 50, 153},
        {50, 100, 63}, {50, -100, 297}, {-50, 100, 117}, {-50, -100, 243}, {-100, -50, 207},
        {2000000000, 1999999999, 44}, {-2000000000, -2000000000, 225},
    };
    // (1, 0) is 0 and (0, 1) is 90, and (0, 0) answers 0. A slightly negative angle such as (200,
    // -1) gives 360 rather than 0. Components near two billion give 44 and 225.
    for (const Case& c : cases) EXPECT_EQ(AngleOfVector(c.a, c.b), c.expected) << c.a << "," << c.b;
}

TEST(RayStepTables, OneComponentIsExactlyOneCellSide) {
    for (int16_t side : {64, 256, 1024}) {
        BuildRayStepTable(side);
        const int32_t cell = side << 16;
        for (int i = 0; i < 360; ++i) {
            int32_t x = RayStepTable.x[i];
            int32_t z = RayStepTable.z[i];
            // Each step moves exactly one cell, side << 16 in 16.16, along its major axis. Degree
            // 0 points along +z and degree 90 along +x.
            EXPECT_TRUE(std::abs(x) == cell || std::abs(z) == cell) << "degree " << i << " side " << side;
        }
        EXPECT_EQ(RayStepTable.z[0], cell);
        EXPECT_EQ(RayStepTable.x[0], 0);
        EXPECT_EQ(RayStepTable.x[90], cell);
        EXPECT_EQ(RayStepTable.z[180], -cell);
        EXPECT_EQ(RayStepTable.x[270], -cell);
        EXPECT_GT(RayStepTable.z[45], 0);
        EXPECT_GT(RayStepTable.x[45], 0);
    }
}

// Every entry is a whole multiple of the cell side: one cell (65536 in
// 16.16) on the major axis, and on the other the truncated quotient of the
// sine and cosine scaled by 1024 << 16, divided by the major one shifted
// down by 16 (an arithmetic shift, so a negative major rounds away from
// zero). The angle is a float stepped by 0.017453292 from 0, so its error
// grows toward 359 and tips the near-diagonal and axis entries.
TEST(RayStepTables, EntriesFollowTheFloatAngleAndTheTruncatedQuotient) {
    struct Case {
        int degree;
        int32_t x, z;  // in cell sides, 16.16
    };
    const Case cases[] = {
        {0, 0, 65536},          {1, 1144, 65536},        {30, 37871, 65536},      {44, 63339, 65536},
        {45, 65536, 65542},     {46, 65536, 63339},      {89, 65536, 1144},       {90, 65536, 0},
        {91, 65536, -1144},     {135, 65536, -65542},    {179, 1144, -65536},     {180, 0, -65536},
        {181, -1143, -65536},   {225, -65451, -65536},   {269, -65536, -1144},    {270, -65536, 0},
        {271, -65536, 1142},    {315, -65536, 65451},    {359, -1146, 65536},
    };
    for (int16_t side : {1024, 256, 64}) {
        BuildRayStepTable(side);
        for (const Case& c : cases) {
            // Each entry scales linearly with the side. At degree 1, x is 1144 × 256 when the side
            // is 256.
            EXPECT_EQ(RayStepTable.x[c.degree], c.x * side) << "degree " << c.degree << " side " << side;
            EXPECT_EQ(RayStepTable.z[c.degree], c.z * side) << "degree " << c.degree << " side " << side;
        }
    }
}

TEST(RayStepper, AdvancesOneCellSideAlongTheMajorAxis) {
    BuildRayStepTable(256);
    RayStepper ray;
    ray.Start(1000, 2000, 90);
    EXPECT_EQ(ray.x, 1000);
    EXPECT_EQ(ray.z, 2000);
    // Each Advance adds one table step. At 90 degrees with a side of 256, x goes 1000, 1256, 1512
    // while startX stays 1000. After a new Start at 180, z drops from 2000 to 1744.
    ray.Advance();
    EXPECT_EQ(ray.x, 1256);
    ray.Advance();
    EXPECT_EQ(ray.x, 1512);
    EXPECT_EQ(ray.startX, 1000);
    ray.Start(1000, 2000, 180);
    ray.Advance();
    EXPECT_EQ(ray.z, 1744);
}

// The first Next gives the start point itself. The 100-point cap ends the loop if the end point is
// never reached.
std::vector<std::pair<int32_t, int32_t>> Walk(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    SegmentStepper segment;
    segment.Start(x0, y0, x1, y1);
    std::vector<std::pair<int32_t, int32_t>> points;
    do {
        segment.Next();
        points.emplace_back(segment.x, segment.y);
    } while ((segment.x != x1 || segment.y != y1) && points.size() < 100);
    return points;
}

TEST(SegmentStepper, WalksFromPointToPoint) {
    using Points = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Walk(3, 4, 3, 4), (Points{{3, 4}}));
    EXPECT_EQ(Walk(0, 0, 3, 0), (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Walk(5, 5, 5, 2), (Points{{5, 5}, {5, 4}, {5, 3}, {5, 2}}));
    // The major axis moves on every step and the minor one only every other step, so (0,0) to
    // (4,2) passes (1,0) then (2,1).
    EXPECT_EQ(Walk(0, 0, 4, 2), (Points{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));
    EXPECT_EQ(Walk(2, 2, 0, 0), (Points{{2, 2}, {1, 1}, {0, 0}}));
}

}  // namespace
