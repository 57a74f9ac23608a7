#include <gtest/gtest.h>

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
    // H = 100 x 128: rows from 100 + 12800 / 2000 to before 100 + 12800 / 300.
    EXPECT_EQ(Pixel(160, 105), 0x1234);
    EXPECT_EQ(Pixel(160, 106), 0x0F0F);
    EXPECT_EQ(Pixel(160, 141), 0x0F0F);
    EXPECT_EQ(Pixel(160, 142), 0x1234);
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

TEST_F(FloorFillTest, ManyRowsAndFarHorizonsStayInside) {
    auto texture = MakeSprite(128, 64, 0, [](int, int) { return uint16_t{0x0F0F}; });  // too short to paint
    graphics.floorView.horizonRow = -3000;
    Draw(2000, texture.get());
    graphics.floorView.horizonRow = 199;  // at the last row: no floor
    Draw(100, texture.get());
    EXPECT_EQ(Pixel(160, 150), 0x1234);
}

}  // namespace
