// The scene of SceneSupport drawn into a 320 x 200 headless screen in both
// pixel formats and compared pixel for pixel with the checked-in pictures.
// Run with ZT_UPDATE_GOLDEN=1 to write the pictures anew (look at a changed
// picture before committing it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Png.h"
#include "SceneSupport.h"
#include "graphics/PixelFormat.h"

namespace {

// A 5-bit or 6-bit field widened to 8 bits; narrowing it again gives the
// field back, so the pictures keep every bit of the frame.
uint8_t Widen(uint32_t field, int bits) { return static_cast<uint8_t>(field << (8 - bits) | field >> (2 * bits - 8)); }

RgbaImage FrameImage(int width, int height) {
    RgbaImage image = BlankImage(width, height, 0);
    const bool is565 = pixelFormat == PixelFormat565;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint16_t p = FrameBufferView.rows[y][x];
            uint8_t* out = image.at(x, y);
            out[0] = Widen(is565 ? p >> 11 : (p >> 10) & 31, 5);
            out[1] = is565 ? Widen((p >> 5) & 63, 6) : Widen((p >> 5) & 31, 5);
            out[2] = Widen(p & 31, 5);
            out[3] = 255;
        }
    return image;
}

class GoldenSceneTest : public zttest::GraphicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GoldenSceneTest, SceneMatchesItsPicture) {
    const bool rgb555 = GetParam();
    OpenScreen(320, 200, rgb555);
    zttest::SceneTextures textures = zttest::MakeSceneTextures();
    zttest::DrawScene(*screen, textures);
    const RgbaImage frame = FrameImage(320, 200);
    const std::string path = std::string(ZT_FIXTURES) + "/graphics/scene-" + (rgb555 ? "555" : "565") + ".png";
    if (std::getenv("ZT_UPDATE_GOLDEN") != nullptr) {
        ASSERT_EQ(WritePng(path, frame), "");
        GTEST_SKIP() << "wrote " << path;
    }
    RgbaImage golden;
    ASSERT_EQ(ReadPng(path, golden), "") << path;
    ASSERT_EQ(golden.width, 320);
    ASSERT_EQ(golden.height, 200);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (std::memcmp(golden.at(x, y), frame.at(x, y), 4) != 0 && differing++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
}

INSTANTIATE_TEST_SUITE_P(BothFormats, GoldenSceneTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Format555" : "Format565"; });

}  // namespace
