// A door half way through its opening, drawn the way zt-headless render
// draws a view (and once more with 128-bit vectors only), compared with its
// checked-in pictures. Doors open only in
// play, so the test sets the opening state itself: span 12, phase 6, and
// see-through as every opening door is. Run with ZT_UPDATE_GOLDEN=1 to write
// the pictures anew (look at them before committing).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GameRoot.h"
#include "Png.h"
#include "graphics/FrameBufferView.h"
#include "main/headless/HeadlessGame.h"
#include "objects/Door.h"
#include "render/RenderState.h"
#include "resources/Screenshot.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

// Every door of the world six steps into its twelve opening steps.
void OpenDoorsHalfWay(World& world) {
    for (GameObject* object : world.ObjectTable) {
        if (object == nullptr || object->kind != KindDoor) continue;
        auto* door = static_cast<Door*>(object);
        door->span = 12;
        door->frameIndex = 6;
        door->flags = static_cast<uint16_t>((door->flags | 0x0008) & ~0x0002);
    }
}

RgbaImage FrameImage(int width, int height) {
    RgbaImage image = BlankImage(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t bgr[3];
            ScreenshotPixel(FrameBufferView.rows[y][x], bgr);
            uint8_t* out = image.at(x, y);
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
            out[3] = 255;
        }
    return image;
}

struct DoorCase {
    int width, height;
    bool rgb555;
    bool narrow;  // 128-bit vectors even where the processor has 256-bit ones
};

class DoorGoldenTest : public HeadlessTest, public ::testing::WithParamInterface<DoorCase> {
protected:
    void TearDown() override { render.reset(); }
};

TEST_P(DoorGoldenTest, HalfOpenDoorMatchesItsPicture) {
    const DoorCase& c = GetParam();
    const WideVectorsFor width(!c.narrow);  // refused where the processor has no AVX2
    ConfigureFor(GameRoot() + "/");
    RgbaImage frame;
    {
        // The hall's west wall in "TEST": the wooden door in its recess.
        LevelView view("TEST", c.width, c.height, c.rgb555, 32);
        OpenDoorsHalfWay(view.world());
        view.drawFrame(view.placeCamera(9728, 21000, 90));
        frame = FrameImage(c.width, c.height);
    }
    const std::string golden = std::string(ZT_FIXTURES) + "/render/door-half-open-" + std::to_string(c.width) + "x" +
                               std::to_string(c.height) + (c.rgb555 ? "-555" : "-565") + ".png";
    if (std::getenv("ZT_UPDATE_GOLDEN") != nullptr) {
        ASSERT_EQ(WritePng(golden, frame), "");
        GTEST_SKIP() << "wrote " << golden;
    }
    RgbaImage expected;
    ASSERT_EQ(ReadPng(golden, expected), "") << golden;
    ASSERT_EQ(expected.width, c.width);
    ASSERT_EQ(expected.height, c.height);
    int differing = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) differing += std::memcmp(expected.at(x, y), frame.at(x, y), 4) != 0;
    EXPECT_EQ(differing, 0) << golden;
}

INSTANTIATE_TEST_SUITE_P(Sizes, DoorGoldenTest,
                         ::testing::Values(DoorCase{320, 200, false, false}, DoorCase{320, 200, true, false},
                                           DoorCase{640, 480, false, false}, DoorCase{640, 480, true, false},
                                           DoorCase{640, 480, false, true}, DoorCase{640, 480, true, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.rgb555 ? "_555" : "_565") + (info.param.narrow ? "_narrow" : "");
                         });

}  // namespace
}  // namespace zttest
