// The map on a small room: what the player has seen and what the whole map
// adds, where walls, doors, the exit and the player land in the window,
// the map turned with the player, and nothing drawn outside the window.

#include <memory>
#include <string>
#include <vector>

#include "RenderTest.h"
#include "graphics/PixelFormat.h"
#include "render/Automap.h"

namespace zttest {
namespace {

// A bitmap that keeps its pixels and counts plots outside itself.
class PixelBitmap : public Bitmap {
public:
    PixelBitmap(int32_t w, int32_t h, uint16_t fill) : pixels(static_cast<size_t>(w * h), fill) { setSize(w, h, 2); }
    void setPixel(int32_t x, int32_t y, uint16_t colour) override {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            ++outside;
            return;
        }
        pixels[static_cast<size_t>(y * width + x)] = colour;
    }
    uint16_t getPixel(int32_t x, int32_t y) override { return pixels[static_cast<size_t>(y * width + x)]; }
    // Pixels of the colour in the box (edges included).
    int count(uint16_t colour, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += getPixel(x, y) == colour;
        return n;
    }
    int count(uint16_t colour) { return count(colour, 0, 0, width - 1, height - 1); }

    std::vector<uint16_t> pixels;
    int outside = 0;
};

// Seven cells by five, walled round (the first row written is the north,
// the largest z): a blue-key door against the west wall, the exit and a
// pick-up in the east half.
std::string Room() {
    std::string level = RenderLevel(7, 5,
                                    "WWWWWWW\n"
                                    "W     W\n"
                                    "WB  E W\n"
                                    "W   I W\n"
                                    "WWWWWWW\n");
    const std::string objects = "Sprite=DOOR 0\nB 7 0 1 0 0 2 0 0\nSprite=THING 8\nE 3 8 1 0 0 1000 0 Out\n"
                                "I 3 8 1 0 0 0 5 Food\n[TMap]\n";
    return level.replace(level.find("[TMap]\n"), 7, objects);
}

// The map of a 96-pixel window centred on cell (3, 2), eight pixels a cell.
class AutomapTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_EQ(SetUpText(Room()), "");
    }
    void TearDown() override {
        pixelFormat = PixelFormat565;
        ComputeStandardColours();
        WorldTest::TearDown();
    }
    void Seen(bool all) {
        for (int32_t cell = 0; cell < world->cellCount; ++cell) world->SeenCells[cell] = all ? 1 : 0;
    }
    std::unique_ptr<PixelBitmap> Draw(int16_t heading = 0, bool headingUp = false) {
        auto bitmap = std::make_unique<PixelBitmap>(96, 96, 0x1234);
        MapLook look;
        look.x = 3 * 256 + 128;
        look.z = 2 * 256 + 128;
        look.heading = heading;
        look.headingUp = headingUp;
        look.zoom = 4;  // twelve cells over the window's height
        DrawAutomap(*bitmap, ViewWindow{0, 0, 95, 95}, *world, look);
        EXPECT_EQ(bitmap->outside, 0);
        return bitmap;
    }
};

TEST_F(AutomapTest, ShowsWhatWasSeenAndTheWholeMapShowsTheRestDimmer) {
    struct Case {
        bool seen, wholeMap;
        bool walls, dimWalls, item;
    };
    const Case cases[] = {
        {false, false, false, false, false},
        {true, false, true, false, false},
        {false, true, false, true, true},
        {true, true, true, false, true},
    };
    for (const int format : {PixelFormat565, PixelFormat555}) {
        pixelFormat = format;
        const MapColours colours;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "format " << format << " seen " << c.seen << " whole " << c.wholeMap);
            Seen(c.seen);
            world->mapItemFlag = c.wholeMap ? 1 : 0;
            const auto drawn = Draw();
            PixelBitmap& map = *drawn;
            const bool known = c.seen || c.wholeMap;
            // The north wall's inner side 1.5 cells up, the west wall's 2.5 cells left.
            EXPECT_EQ(map.getPixel(47, 36) == colours.wall, c.walls);
            EXPECT_EQ(map.getPixel(28, 47) == colours.wall, c.walls);
            EXPECT_EQ(map.getPixel(47, 36) == colours.unseenWall, c.dimWalls);
            EXPECT_EQ(map.getPixel(44, 52), colours.ground);  // the open floor
            EXPECT_EQ(map.getPixel(31, 48) == colours.keyDoor[1], known);
            EXPECT_EQ(map.count(colours.exit, 51, 43, 60, 52) > 0, known);
            EXPECT_EQ(map.count(colours.item, 53, 53, 58, 58) > 0, c.item);
            EXPECT_GT(map.count(colours.player, 40, 40, 56, 56), 0);
            EXPECT_EQ(map.count(0x1234), 0) << "the map paints its whole window";
        }
    }
}

// Facing west (heading 90) with the heading up, the west wall is ahead,
// 2.5 cells up; with north up that place lies inside the north wall.
TEST_F(AutomapTest, HeadingUpTurnsTheMapWithThePlayer) {
    Seen(true);
    const MapColours colours;
    const auto northUpMap = Draw(90, false), headingUpMap = Draw(90, true);
    PixelBitmap &northUp = *northUpMap, &headingUp = *headingUpMap;
    EXPECT_EQ(northUp.getPixel(47, 28), colours.ground);
    EXPECT_EQ(headingUp.getPixel(47, 28), colours.wall);
    EXPECT_EQ(headingUp.getPixel(47, 36), colours.ground);
    // The arrow points up only when the map turns with the player.
    EXPECT_GT(headingUp.count(colours.player, 46, 42, 49, 44), 0);
    EXPECT_EQ(northUp.count(colours.player, 46, 42, 49, 44), 0);
}

TEST_F(AutomapTest, NothingIsDrawnOutsideTheWindow) {
    Seen(true);
    world->mapItemFlag = 1;
    for (const int32_t zoom : {0, MapZoomSteps - 1}) {
        PixelBitmap bitmap(128, 112, 0x1234);
        bitmap.setClip(3, 4, 120, 110);
        MapLook look;
        look.x = 128;  // the map's corner at the centre: lines run off every side
        look.z = 128;
        look.zoom = zoom;
        const ViewWindow window{16, 8, 111, 103};
        DrawAutomap(bitmap, window, *world, look);
        EXPECT_EQ(bitmap.outside, 0);
        const int inside = (window.right - window.left + 1) * (window.bottom - window.top + 1);
        EXPECT_EQ(bitmap.count(0x1234), 128 * 112 - inside) << zoom;
        EXPECT_EQ(bitmap.count(0x1234, window.left, window.top, window.right, window.bottom), 0) << zoom;
        EXPECT_EQ(bitmap.clipX0, 3);
        EXPECT_EQ(bitmap.clipY1, 110);
    }
}

}  // namespace
}  // namespace zttest
