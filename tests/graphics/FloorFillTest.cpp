#include <gtest/gtest.h>

#include <algorithm>

#include "GraphicsTestSupport.h"
#include "graphics/DepthBuffer.h"

namespace {

using zttest::MakeSprite;

class FloorFillTest : public zttest::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        OpenScreen();
        Paint(0x1234);
        light.LightEdge = 30000;  // fully lit everywhere
        graphics.floorView = FloorProjection{(32 * 128 * 4096) >> 2, 100, 160};
    }
    void Draw(int height, Sprite* texture) {
        const PolygonVertex q[4] = {{-500, height, 2000}, {500, height, 2000}, {500, height, 300}, {-500, height, 300}};
        screen->fillPolygonPerspective(q, texture, nullptr, 4);
    }
    static uint16_t Depth(int x, int y) { return DepthBuffer.rows[static_cast<size_t>(y / 2)][x]; }
};

TEST_F(FloorFillTest, FloorRowsRunDownFromTheHorizon) {
    auto texture = MakeSprite(64, 64, 0, [](int, int) { return uint16_t{0x0F0F}; });
    Draw(100, texture.get());
    // H = 100 x 128: rows from 100 + 12800 / 2000 to 100 + 12800 / 300, the
    // near edge's row included.
    EXPECT_EQ(Pixel(160, 105), 0x1234);
    EXPECT_EQ(Pixel(160, 106), 0x0F0F);
    EXPECT_EQ(Pixel(160, 142), 0x0F0F);
    EXPECT_EQ(Pixel(160, 143), 0x1234);
    EXPECT_EQ(Depth(160, 106), 1952);  // row 107, one step nearer, shares the depth row
    EXPECT_LT(Depth(160, 141), 400);
    EXPECT_EQ(Pixel(20, 120), 0x1234);  // outside the quad's sides
}

TEST_F(FloorFillTest, CeilingRowsRunUpAndLevelPlanesAt0And1DrawNothing) {
    auto texture = MakeSprite(64, 64, 0, [](int, int) { return uint16_t{0x0F0F}; });
    Draw(-100, texture.get());
    EXPECT_EQ(Pixel(160, 94), 0x0F0F);
    EXPECT_EQ(Pixel(160, 95), 0x1234);
    EXPECT_EQ(Pixel(160, 59), 0x0F0F);
    Paint(0x1234);
    Draw(0, texture.get());
    Draw(1, texture.get());
    for (int y = 0; y < 200; ++y) ASSERT_EQ(Pixel(160, y), 0x1234);
}

TEST_F(FloorFillTest, ATexture32WidePaintsNothingButSetsDepth) {
    auto texture = MakeSprite(32, 32, 0, [](int, int) { return uint16_t{0x0F0F}; });
    Draw(100, texture.get());
    for (int y = 0; y < 200; ++y) ASSERT_EQ(Pixel(160, y), 0x1234);
    EXPECT_EQ(Depth(160, 106), 1952);  // row 107, one step nearer, shares the depth row
}

// The texture is mapped from vertices 0, 1 and 3 with det = (dx1 dz3 -
// dz1 dx3) / 63 for a texture 64 wide, A = -dx3 y0 (P >> 15) / det,
// B = dz3 y0 / det, C = (dx3 z0 - dz3 x0) / det, D = dx1 y0 (P >> 15) / det,
// E = -dz1 y0 / det and F = (dz1 x0 - dx1 z0) / det, every division
// truncating. The first pixel of every row shows the texel (B sx + A) / r + C,
// (E sx + D) / r + F of its column sx and row r from the centre and the
// horizon.
TEST_F(FloorFillTest, RowsStartOnTheTexelsOfTheMappingConstants) {
    struct Case {
        const char* what;
        PolygonVertex quad[4];
        int32_t A, B, C, D, E, F;
    };
    const Case cases[] = {
        {"a square floor",
         {{-200, 100, 2000}, {200, 100, 2000}, {200, 100, 300}, {-200, 100, 300}},
         0, 15, 31, -474, 0, 74},
        {"a skewed floor",
         {{-200, 100, 2000}, {300, 100, 1400}, {250, 100, 300}, {-250, 100, 400}},
         -48, 12, 31, -485, -4, 66},
        {"a square ceiling",
         {{-200, -100, 2000}, {200, -100, 2000}, {200, -100, 300}, {-200, -100, 300}},
         0, -15, 31, 474, 0, 74},
        {"a skewed ceiling",
         {{-200, -100, 2000}, {300, -100, 1400}, {250, -100, 300}, {-250, -100, 400}},
         48, -12, 31, 485, 4, 66},
    };
    // Every texel names itself: row v, column u holds v * 64 + u + 1.
    auto texture = MakeSprite(64, 64, 0, [](int u, int v) { return static_cast<uint16_t>(v * 64 + u + 1); });
    constexpr uint16_t Background = 0xFFFF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Paint(Background);
        screen->fillPolygonPerspective(c.quad, texture.get(), nullptr, 4);
        int rows = 0;
        for (int y = 0; y < 200; ++y) {
            int x = 0;
            while (x < 320 && Pixel(x, y) == Background) ++x;
            if (x == 320) continue;
            ++rows;
            ++x;  // a row starts a pixel before its edge: its edge's texel is the next one
            const int32_t sx = x - 160, r = y - 100 == 0 ? 1 : y - 100;
            const int32_t u = std::clamp((c.B * sx + c.A) / r + c.C, 0, 63);
            const int32_t v = std::clamp((c.E * sx + c.D) / r + c.F, 0, 63);
            ASSERT_EQ(Pixel(x, y), v * 64 + u + 1) << "row " << y << ", first column " << x;
        }
        EXPECT_GT(rows, 30);
    }
}

TEST_F(FloorFillTest, ManyRowsAndFarHorizonsStayInside) {
    auto texture = MakeSprite(128, 64, 0, [](int, int) { return uint16_t{0x0F0F}; });  // too short to paint
    graphics.floorView.horizonRow = -3000;
    Draw(2000, texture.get());
    graphics.floorView.horizonRow = 199;  // at the last row: no floor
    Draw(100, texture.get());
    EXPECT_EQ(Pixel(160, 150), 0x1234);
}

}  // namespace
