#include <algorithm>
#include <gtest/gtest.h>

#include <array>

#include "GraphicsTestSupport.h"
#include "graphics/ColourOps.h"
#include "graphics/DepthBuffer.h"
#include "graphics/LightLevel.h"

namespace {

using zttest::MakeSprite;
using zttest::OwnedSprite;

// A square wall texture is stored column by column: texel (u, v) at u * S + v.
uint16_t WallTexel(int u, int v) { return static_cast<uint16_t>(0x0421 + u * 64 + v); }

OwnedSprite ColumnMajorWall(int16_t size, uint16_t flags = 0) {
    return MakeSprite(size, size, flags, [size](int x, int y) {
        const int index = y * size + x;  // the index as stored
        return WallTexel(index / size, index % size);
    });
}

struct Quad {
    std::array<PolygonVertex, 4> vertices;
    std::array<TexCoord, 4> texCoords;
};

// A wall from column x0 to x1 and row top to bottom at depth d, showing
// texture columns 0..u1 and rows 0..v1.
Quad Wall(int x0, int x1, int top, int bottom, int d, int u1, int v1) {
    return Quad{{{{x0, top, d}, {x1, top, d}, {x1, bottom, d}, {x0, bottom, d}}}, {{{0, 0}, {u1, 0}, {u1, v1}, {0, v1}}}};
}

class FillPolygonTest : public zttest::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        OpenScreen();
        Paint(0x1234);
    }
    void DrawLit(const Quad& q, Sprite* sprite) {
        screen->fillPolygonLit(q.vertices.data(), sprite, q.texCoords.data(), 4);
    }
    static uint16_t Depth(int x, int y) { return DepthBuffer.rows[static_cast<size_t>(y / 2)][x]; }
    // The texture row a wall span from row `top` (widened) shows at row y.
    static int WallRow(int top, int bottom, int v1, int y) {
        const int spanTop = top - 1, spanBottom = bottom + 1;
        const int dv = (v1 * 65536) / (spanBottom - spanTop);
        return ((y - spanTop) * dv + 0x8000) >> 16;
    }
};

TEST(ColourOpsTest, ScaleHalfAndBlend) {
    EXPECT_EQ(Scale<Layout555>(0x7FFF, 16), 0x3DEF);
    EXPECT_EQ(Scale<Layout565>(0xFFFF, 16), 0x7BEF);
    EXPECT_EQ(Scale<Layout565>(0xF81F, 32), 0xF81F);
    EXPECT_EQ(Scale<Layout555>(0x7FFF, 0), 0);
    EXPECT_EQ(Blend<Layout555>(0x7FFF, 0), 0x3DEF + 0x1CE7);
    EXPECT_EQ(Blend<Layout565>(0, 0xFFFF), 0x39E7);
}

TEST(LightLevelTest, LevelsFromDepth) {
    light.reset();
    const struct {
        int depth, wall, floor, row;
    } cases[] = {
        {0, 32, 32, 0},       {512, 32, 32, 0},    {513, 31, 31, 0},    {896, 30, 30, 1},
        {12799, 0, 0, 31},    {12800, 0, 1, 31},   {99999, 0, 1, 31},   {-40, 32, 32, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WallLightLevel(c.depth), c.wall) << c.depth;
        EXPECT_EQ(FloorLightLevel(c.depth), c.floor) << c.depth;
        EXPECT_EQ(LightTableRow(c.depth), c.row) << c.depth;
    }
    light.LightStep = 0;  // a level without a light step: fully lit, then dark
    EXPECT_EQ(WallLightLevel(512), 32);
    EXPECT_EQ(WallLightLevel(513), 0);
    light.reset();
}

TEST_F(FillPolygonTest, FullyLitWallShowsItsTextureAndSetsDepth) {
    auto texture = ColumnMajorWall(64);
    DrawLit(Wall(10, 73, 20, 83, 400, 63, 63), texture.get());
    // Rows 19 .. 83 as the outline gives them, and two more at each end
    // with the texture stepping on (a square texture wraps).
    for (int x = 10; x <= 73; ++x)
        for (int y = 17; y <= 85; ++y)
            ASSERT_EQ(Pixel(x, y), WallTexel(x - 10, WallRow(20, 83, 63, y) & 63)) << x << "," << y;
    EXPECT_EQ(Pixel(9, 40), 0x1234);
    EXPECT_EQ(Pixel(74, 40), 0x1234);
    EXPECT_EQ(Pixel(40, 16), 0x1234);
    EXPECT_EQ(Pixel(40, 86), 0x1234);
    // Depth rows 17/2 up to, not including, 86/2.
    EXPECT_EQ(Depth(40, 16), 400);
    EXPECT_EQ(Depth(40, 85), 400);
    EXPECT_EQ(Depth(40, 86), 0xFFFF);
}

TEST_F(FillPolygonTest, WallBeyondTheFarLimitIsBlackWithDepth) {
    auto texture = ColumnMajorWall(64);
    // Depths past 32767 and past what a depth entry holds stay dark too
    // (their 16.16 values must not wrap to near, fully lit ones).
    for (const int depth : {512 + 32 * 384, 40000, 70000}) {
        DrawLit(Wall(10, 73, 20, 83, depth, 63, 63), texture.get());
        for (int y = 19; y <= 83; ++y) ASSERT_EQ(Pixel(50, y), 0) << depth;
        EXPECT_EQ(Depth(50, 40), std::min(depth, 0xFFFF));
    }
}

TEST_F(FillPolygonTest, WallAtAMiddleLevelIsScaled) {
    auto texture = ColumnMajorWall(64);
    const int depth = 512 + 384 * 15 + 1;  // level 31 - 15 = 16
    DrawLit(Wall(10, 73, 20, 83, depth, 63, 63), texture.get());
    EXPECT_EQ(Pixel(30, 50), Scale<Layout565>(WallTexel(20, WallRow(20, 83, 63, 50)), 16));
}

TEST_F(FillPolygonTest, TallSquareWallRepeatsItsTexture) {
    auto texture = ColumnMajorWall(256);
    // Rows 0..511 of a 256 x 256 texture down 2 x 256 + 2 screen rows... of
    // a 512-row tall screen part: the view is 200 rows, so use a clip of the
    // top and check that v wraps at 256.
    screen->setClip(0, 0, 319, 199);
    DrawLit(Wall(0, 10, 0, 1022, 100, 10, 511), texture.get());
    const int dv = 511 * 65536 / 1024;
    for (int y = 0; y < 199; ++y) {
        const int v = ((y + 1) * dv + 0x8000) >> 16;
        ASSERT_EQ(Pixel(5, y), static_cast<uint16_t>(0x0421 + 5 * 64 + (v & 255))) << y;
    }
    // The same wall 512 rows tall at one screen row per texel row shows row
    // 0 again 256 rows further down.
    screen.reset();
    OpenScreen(320, 600);
    DrawLit(Wall(0, 10, 1, 510, 100, 10, 511), texture.get());
    EXPECT_EQ(Pixel(5, 10), Pixel(5, 10 + 256));
}

TEST_F(FillPolygonTest, KeyedSpritesTestAndWriteDepth) {
    auto sprite = MakeSprite(8, 8, 8, [](int x, int) { return static_cast<uint16_t>(x == 3 ? 0 : 0x0F0F); });
    // Cleared depth lets it through at any depth.
    screen->fillPolygonLit(Wall(100, 107, 50, 57, 9000, 7, 7).vertices.data(), sprite.get(), nullptr, 4);
    EXPECT_EQ(Pixel(100, 50), Scale<Layout565>(0x0F0F, WallLightLevel(9000)));
    EXPECT_EQ(Pixel(103, 50), 0x1234);  // key colour
    EXPECT_EQ(Depth(100, 50), 9000);
    EXPECT_EQ(Depth(103, 50), 0xFFFF);
    // Nearer depth hides a farther sprite.
    Paint(0x1234);
    screen->fillPolygonLit(Wall(100, 107, 50, 57, 9500, 7, 7).vertices.data(), sprite.get(), nullptr, 4);
    EXPECT_EQ(Pixel(100, 52), 0x1234);
    EXPECT_EQ(Depth(100, 52), 9000);
}

TEST_F(FillPolygonTest, KeyedSpriteAtLevelZeroDrawsNothing) {
    auto sprite = MakeSprite(8, 8, 8, [](int, int) { return uint16_t{0x0F0F}; });
    screen->fillPolygonLit(Wall(100, 107, 50, 57, 20000, 7, 7).vertices.data(), sprite.get(), nullptr, 4);
    for (int y = 45; y < 62; ++y) EXPECT_EQ(Pixel(104, y), 0x1234);
    EXPECT_EQ(Depth(104, 52), 0xFFFF);
}

TEST_F(FillPolygonTest, TranslucentWhiteOverBlackIn555) {
    screen.reset();
    OpenScreen(320, 200, true);
    Paint(0);
    auto sprite = MakeSprite(8, 8, 1, [](int, int) { return uint16_t{0x7FFF}; });
    screen->fillPolygonLit(Wall(100, 107, 50, 57, 100, 7, 7).vertices.data(), sprite.get(), nullptr, 4);
    EXPECT_EQ(Pixel(103, 53), 0x5AD6);
    EXPECT_EQ(Depth(103, 53), 100);
}

TEST_F(FillPolygonTest, DepthRowsStepEverySecondRowOfTheSpan) {
    // The span of a keyed sprite starting at an odd row: rows 5 and 6 share
    // depth row 2, rows 7 and 8 depth row 3.
    auto sprite = MakeSprite(4, 16, 8, [](int, int) { return uint16_t{0x0101}; });
    DepthBuffer.rows[3][50] = 10;  // nearer: hides screen rows 7 and 8 only
    screen->fillPolygonLit(Wall(50, 53, 6, 20, 300, 3, 15).vertices.data(), sprite.get(), nullptr, 4);
    EXPECT_EQ(Pixel(50, 5), 0x0101);
    EXPECT_EQ(Pixel(50, 6), 0x0101);
    EXPECT_EQ(Pixel(50, 7), 0x1234);
    EXPECT_EQ(Pixel(50, 8), 0x1234);
    EXPECT_EQ(Pixel(50, 9), 0x0101);
}

TEST_F(FillPolygonTest, DegenerateAndOutOfRangePolygonsStayInside) {
    auto texture = ColumnMajorWall(64);
    auto narrow = MakeSprite(5, 7, 0, [](int, int) { return uint16_t{0x0707}; });
    Quad q = Wall(10, 73, 20, 83, 100, 63, 63);
    screen->fillPolygonLit(q.vertices.data(), texture.get(), q.texCoords.data(), 2);  // count 2
    screen->fillPolygonLit(q.vertices.data(), texture.get(), nullptr, 3);            // no corners for 3
    for (int y = 0; y < 200; ++y) ASSERT_EQ(Pixel(40, y), 0x1234);
    // Huge outlines, texture rows far past a narrow texture, a reversed
    // outline: everything stays in the screen and the texture.
    DrawLit(Wall(-100000, 100000, -70000, 90000, 100, 4, 60), narrow.get());
    DrawLit(Wall(-5, 400, -50, 300, 100, 4, 6), narrow.get());
    EXPECT_EQ(Pixel(0, 100), 0x0707);
    narrow->flags = 0x20;
    DrawLit(Wall(1, 300, 1, 190, 100, 4, 6), narrow.get());
    // A texture shorter than the rows asked of it: rows past it are left.
    Paint(0x1234);
    narrow->flags = 0;
    DrawLit(Wall(10, 20, 10, 40, 100, 4, 13), narrow.get());
    EXPECT_EQ(Pixel(12, 12), 0x0707);
    EXPECT_EQ(Pixel(12, 38), 0x1234);
    // A clip set for a larger screen is cut to this one.
    screen->clipX1 = 0;
    graphics.clip = ClipMirror{};
    DrawLit(Wall(0, 600, 0, 400, 100, 63, 63), texture.get());
    EXPECT_EQ(Pixel(319, 198), WallTexel(319 * 63 / 600, WallRow(0, 400, 63, 198)) );
}

// A wall meets whatever lies beside it at the clip's edges as well: its
// rows reach past its outline into the clip even when the outline itself
// stops just outside, and a wall starting on the clip's last column draws
// that column.
TEST_F(FillPolygonTest, WallsReachIntoTheClipFromJustOutside) {
    struct Case {
        const char* name;
        Quad wall;
        int clipX0, clipY0, clipX1, clipY1;
        int x, y;  // a pixel the wall must paint
    };
    const Case cases[] = {
        {"bottom two rows above the clip", Wall(10, 73, 20, 48, 400, 63, 63), 0, 50, 319, 199, 40, 50},
        {"top two rows below the clip", Wall(10, 73, 102, 150, 400, 63, 63), 0, 0, 319, 100, 40, 100},
        {"starting on the clip's last column", Wall(100, 150, 20, 83, 400, 63, 63), 0, 0, 100, 199, 100, 40},
    };
    auto texture = ColumnMajorWall(64);
    for (const Case& c : cases) {
        Paint(0x1234);
        screen->setClip(c.clipX0, c.clipY0, c.clipX1, c.clipY1);
        DrawLit(c.wall, texture.get());
        EXPECT_NE(Pixel(c.x, c.y), 0x1234) << c.name;
    }
}

TEST_F(FillPolygonTest, DepthFollowsTheBottomOutline) {
    // Five vertices: the bottom outline has two edges, and the depth runs
    // from the leftmost vertex to the end of each of its edges in turn.
    auto sprite = MakeSprite(8, 8, 8, [](int, int) { return uint16_t{0x0101}; });
    const PolygonVertex outline[5] = {{0, 0, 1000}, {100, 0, 1000}, {100, 100, 3000}, {50, 100, 2000}, {0, 100, 1000}};
    const TexCoord tex[5] = {{0, 0}, {7, 0}, {7, 7}, {4, 7}, {0, 7}};
    screen->fillPolygonLit(outline, sprite.get(), tex, 5);
    EXPECT_EQ(Depth(0, 50), 1000);
    EXPECT_EQ(Depth(25, 50), 1500);
    EXPECT_EQ(Depth(75, 50), 2500);
}

}  // namespace
