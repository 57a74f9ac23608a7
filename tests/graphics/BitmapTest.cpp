/*
 * Tests the generic Bitmap drawing code through a subclass that records each plot and flag hook
 * instead of drawing, and the real screen bitmap that GraphicsTest opens. The recording bitmap
 * shows which pixels clipping, fills, lines and spans ask for, in order. The screen tests read
 * pixels back to check bounds and exact rectangles. The last tests cover the layout scale,
 * depth-buffer rows and the aging of update regions, all of which depend on the screen size that
 * was opened.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "GraphicsTestSupport.h"
#include "graphics/DepthBuffer.h"
#include "graphics/LayoutScale.h"

namespace {

using zttest::GraphicsTest;

// A bitmap with pixel access only: it records what it is asked to plot.
class RecordingBitmap : public Bitmap {
public:
    // Mode 2 at 64 x 48, so the right and bottom clip edges are 63 and 47.
    RecordingBitmap() { setSize(64, 48, 2); }
    void setPixel(int32_t x, int32_t y, uint16_t colour) override { plots.push_back({x, y, colour}); }
    // Each pixel reads as a distinct value: the column in both bytes plus the row, so (2, 3) reads
    // 0x0205.
    uint16_t getPixel(int32_t x, int32_t y) override { return static_cast<uint16_t>(x * 0x101 + y); }
    void onDisplayFlagA(uint8_t value) override { flagCalls.push_back({'A', value}); }
    void onDisplayFlagB(uint8_t value) override { flagCalls.push_back({'B', value}); }

    struct Plot {
        int32_t x, y;
        uint16_t colour;
        bool operator==(const Plot&) const = default;
    };
    std::vector<Plot> plots;
    std::vector<std::pair<char, int>> flagCalls;

    std::vector<std::pair<int, int>> points() const {
        std::vector<std::pair<int, int>> result;
        for (const Plot& p : plots) result.push_back({p.x, p.y});
        return result;
    }
};

class BitmapTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // The shared graphics state is reset so each test starts from its defaults, such as the
        // 640 x 480 clip that the construction test expects.
        graphics.reset();
    }
};

TEST_F(BitmapTest, ConstructionDefaults) {
    RecordingBitmap bitmap;
    // Constructing a bitmap makes it the current screen bitmap.
    EXPECT_EQ(screenBitmap, &bitmap);
    EXPECT_EQ(bitmap.foregroundColour, 15);
    EXPECT_EQ(bitmap.backgroundColour, 0);
    EXPECT_EQ(bitmap.textColour, 15);
    EXPECT_EQ(bitmap.displayFlagA, 1);
    EXPECT_EQ(bitmap.displayFlagB, 0);
    EXPECT_EQ(bitmap.mode, 2);
    // setSize leaves the mirrored clip as it was: the 640 x 480 screen.
    EXPECT_EQ(bitmap.clipX1, 63);
    EXPECT_EQ(graphics.clip.x1, 640);
    EXPECT_EQ(graphics.clip.y1, 480);
}

TEST_F(BitmapTest, SetClipCases) {
    RecordingBitmap bitmap;  // 64 x 48
    const struct {
        int x0, y0, x1, y1;
        int ex0, ey0, ex1, ey1;
    } cases[] = {
        {0, 0, 64, 48, 0, 0, 63, 47},       // the whole bitmap
        {10, 20, 5, 7, 5, 7, 10, 20},       // corners exchanged
        {0, 0, 1, 1, 0, 0, 63, 47},         // x1, y1 below 2 count as unset
        {40, 30, 50, 10, 40, 30, 50, 10},   // y0 above y1 stays so
        {-5, -1, 100, 60, 0, 0, 63, 47},    // outside the bitmap
        {70, 50, 80, 55, 0, 0, 63, 47},     // x0, y0 past the size
    };
    // The cases run in turn on one bitmap, and no expected result depends on the clip left by the
    // case before it.
    for (const auto& c : cases) {
        // Every call returns 1, and the bitmap's clip is copied into graphics.clip.
        EXPECT_EQ(bitmap.setClip(c.x0, c.y0, c.x1, c.y1), 1);
        EXPECT_EQ((std::vector<int>{bitmap.clipX0, bitmap.clipY0, bitmap.clipX1, bitmap.clipY1}),
                  (std::vector<int>{c.ex0, c.ey0, c.ex1, c.ey1}))
            << c.x0 << "," << c.y0 << "," << c.x1 << "," << c.y1;
        EXPECT_EQ((std::vector<int>{graphics.clip.x0, graphics.clip.y0, graphics.clip.x1, graphics.clip.y1}),
                  (std::vector<int>{c.ex0, c.ey0, c.ex1, c.ey1}));
    }
}

TEST_F(BitmapTest, FillsDrawNothingWithTheTopBelowTheBottom) {
    RecordingBitmap bitmap;
    // Per the clip cases, the top edge 30 stays below the bottom edge 10, so every fill range is
    // empty.
    bitmap.setClip(10, 30, 50, 10);
    bitmap.fillRect(0, 0, 63, 47);
    bitmap.clear();
    EXPECT_TRUE(bitmap.plots.empty());
}

TEST_F(BitmapTest, FillRectClipsWithoutReorderingCorners) {
    RecordingBitmap bitmap;
    bitmap.setClip(2, 3, 4, 4);
    bitmap.foregroundColour = 9;
    // The fill is cut to the inclusive clip and plotted row by row, left to right: 3 columns by 2
    // rows gives 6 plots.
    bitmap.fillRect(-10, -10, 5000, 5000);
    EXPECT_EQ(bitmap.plots, (std::vector<RecordingBitmap::Plot>{
                                {2, 3, 9}, {3, 3, 9}, {4, 3, 9}, {2, 4, 9}, {3, 4, 9}, {4, 4, 9}}));
    bitmap.plots.clear();
    // Unlike setClip, fillRect does not swap reversed corners, so these calls draw nothing.
    bitmap.fillRect(4, 3, 2, 4);  // x reversed: every row is empty
    bitmap.fillRect(2, 4, 4, 3);  // y reversed: no row
    EXPECT_TRUE(bitmap.plots.empty());
}

TEST_F(BitmapTest, ClearUsesTheBackgroundAndKeepsTheForeground) {
    RecordingBitmap bitmap;
    bitmap.setClip(0, 0, 2, 2);
    bitmap.setClip(0, 0, 63, 2);
    bitmap.foregroundColour = 7;
    bitmap.backgroundColour = 3;
    // Clear fills the clip (0..63 by 0..2, 192 pixels) in the background colour and then puts the
    // foreground colour back.
    bitmap.clear();
    EXPECT_EQ(bitmap.foregroundColour, 7);
    ASSERT_EQ(bitmap.plots.size(), 64u * 3u);
    for (const auto& p : bitmap.plots) EXPECT_EQ(p.colour, 3);
}

TEST_F(BitmapTest, ToggleDisplayFlagsTwiceRestoresThemAndCallsEachHookTwice) {
    RecordingBitmap bitmap;
    // Each toggle flips both flags and calls hook A, then hook B, with the new values.
    bitmap.toggleDisplayFlags();
    EXPECT_EQ(bitmap.displayFlagA, 0);
    EXPECT_EQ(bitmap.displayFlagB, 1);
    bitmap.toggleDisplayFlags();
    EXPECT_EQ(bitmap.displayFlagA, 1);
    EXPECT_EQ(bitmap.displayFlagB, 0);
    EXPECT_EQ(bitmap.flagCalls, (std::vector<std::pair<char, int>>{{'A', 0}, {'B', 1}, {'A', 1}, {'B', 0}}));
}

TEST_F(BitmapTest, LinesPlotTheirListedPixels) {
    RecordingBitmap bitmap;
    // A zero-length line still plots its single point.
    bitmap.line(3, 3, 3, 3, 5);
    EXPECT_EQ(bitmap.points(), (std::vector<std::pair<int, int>>{{3, 3}}));
    bitmap.plots.clear();
    // line truncates, so y = x / 2 rounded down, and it plots the end point a second time, making
    // 12 plots.
    bitmap.line(0, 0, 10, 5, 5);
    EXPECT_EQ(bitmap.points(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2},
                                                                 {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}, {10, 5}}));
    bitmap.plots.clear();
    // lineInt rounds halves up, so y = (x + 1) / 2, and it plots the end point once, making 11
    // plots.
    bitmap.lineInt(0, 0, 10, 5, 5);
    EXPECT_EQ(bitmap.points(), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3},
                                                                 {6, 3}, {7, 4}, {8, 4}, {9, 5}, {10, 5}}));
}

TEST_F(BitmapTest, LinesInEveryDirectionAndClipped) {
    RecordingBitmap bitmap;
    // A steep line takes one step per row: rows 9 down to 0 give 10 plots.
    bitmap.lineInt(2, 9, 0, 0, 1);  // steep, both steps negative
    EXPECT_EQ(bitmap.plots.size(), 10u);
    EXPECT_EQ(bitmap.points().front(), (std::pair<int, int>{2, 9}));
    EXPECT_EQ(bitmap.points().back(), (std::pair<int, int>{0, 0}));
    bitmap.plots.clear();
    bitmap.line(10, 5, 0, 0, 1);  // the same line drawn backwards ends where it started
    EXPECT_EQ(bitmap.points().back(), (std::pair<int, int>{0, 0}));
    bitmap.plots.clear();
    bitmap.setClip(0, 0, 5, 47);
    // Both long lines are clipped to columns 0..5, and together they make 12 plots.
    bitmap.line(-100000, 0, 100000, 40, 1);
    bitmap.lineInt(100000, 40, -100000, 0, 1);
    for (const auto& [x, y] : bitmap.points()) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 5);
    }
    EXPECT_EQ(bitmap.plots.size(), 12u);
}

TEST_F(BitmapTest, GenericSpansGoThroughPixelAccess) {
    RecordingBitmap bitmap;
    // The background equals what getPixel returns at (2, 3).
    bitmap.backgroundColour = 0x0205;  // the pixel at (2, 3)
    uint8_t span[3];
    // readSpan stores each pixel's low byte, and stores 255 where the pixel equals the background
    // colour.
    bitmap.readSpan(1, 3, 3, span);
    EXPECT_EQ(span[0], 0x04);  // 0x0104, low byte
    EXPECT_EQ(span[1], 255);
    EXPECT_EQ(span[2], 0x06);
    const uint8_t source[3] = {7, 255, 9};
    // A keyed write skips source bytes of 255, so (6, 1) is not plotted.
    bitmap.writeSpanKeyed(5, 1, 3, source);
    // copySpan plots every byte, 255 included.
    bitmap.copySpan(0, 2, 2, source);
    EXPECT_EQ(bitmap.plots, (std::vector<RecordingBitmap::Plot>{{5, 1, 7}, {7, 1, 9}, {0, 2, 7}, {1, 2, 255}}));
}

TEST_F(GraphicsTest, ScreenPixelsAndAxisLinesStayInsideTheBitmap) {
    OpenScreen();
    Paint(0);
    screen->line(-50, 10, 900, 10, 0x1234);
    // The vertical line is drawn last, so it owns (5, 10).
    screen->lineInt(5, -40, 5, 4000, 0x4321);
    for (int x = 0; x < 320; ++x) EXPECT_EQ(Pixel(x, 10), x == 5 ? 0x4321 : 0x1234);
    for (int y = 0; y < 200; ++y) EXPECT_EQ(Pixel(5, y), 0x4321);
    // Off-bitmap writes are dropped: the pixel checks above and below see no stray colour.
    screen->setPixel(320, 0, 1);
    screen->setPixel(-1, 199, 1);
    // Reads outside the bitmap return 0.
    EXPECT_EQ(screen->getPixel(400, 2), 0);
    EXPECT_EQ(screen->getPixel(5, 7), 0x4321);
    screen->backgroundColour = 0x4321;
    uint8_t span[2];
    // (4, 7) is 0 and gives 0; (5, 7) matches the background and gives 255.
    screen->readSpan(4, 7, 2, span);
    EXPECT_EQ(span[0], 0);
    EXPECT_EQ(span[1], 255);
}

TEST_F(GraphicsTest, FillRectFillsExactlyTheClipRectangle) {
    OpenScreen();
    Paint(0);
    // The clip is inclusive on all four sides, so x 10..100 and y 20..50 are filled.
    screen->setClip(10, 20, 100, 50);
    screen->foregroundColour = 0x0F0F;
    screen->fillRect(-10, -10, 5000, 5000);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(Pixel(x, y), x >= 10 && x <= 100 && y >= 20 && y <= 50 ? 0x0F0F : 0) << x << "," << y;
}

TEST_F(GraphicsTest, LayoutScaleForScreenSizes) {
    const struct {
        int width, height;
        float scaleX, scaleY;
        int scaleX4096;
    } cases[] = {
        {640, 480, 2.0f, 2.0f, 8192}, {512, 384, 1.6f, 1.6f, 6553}, {320, 240, 1.0f, 1.0f, 4096},
        {320, 200, 1.0f, 1.0f, 4096}, {800, 600, 2.5f, 2.5f, 10240},
    };
    for (const auto& c : cases) {
        // Each size opens a fresh screen and resets it before the next case.
        OpenScreen(c.width, c.height);
        EXPECT_FLOAT_EQ(LayoutScale.scaleX, c.scaleX) << c.width;
        EXPECT_FLOAT_EQ(LayoutScale.scaleY, c.scaleY) << c.height;
        // The fixed-point scale is truncated, so 1.6 x 4096 = 6553.6 gives 6553.
        EXPECT_EQ(LayoutScale.scaleX4096, c.scaleX4096) << c.width;
        screen.reset();
    }
}

TEST_F(GraphicsTest, DepthBufferRows) {
    OpenScreen(640, 480);
    // There is one depth row for every two screen rows, and each depth row is a full screen width
    // long.
    EXPECT_EQ(DepthBuffer.rowCount, 240);
    EXPECT_EQ(DepthBuffer.rows[1] - DepthBuffer.rows[0], 640);
    EXPECT_EQ(DepthBuffer.storage.size(), 640u * 240u);
    for (uint16_t depth : DepthBuffer.storage) ASSERT_EQ(depth, 0xFFFF);  // cleared when made
    DepthBuffer.storage[5] = 7;
    DepthBuffer.clear();
    EXPECT_EQ(DepthBuffer.storage[5], 0xFFFF);
    screen.reset();
    EXPECT_TRUE(DepthBuffer.storage.empty());
    // An odd height: the last screen row has no depth row of its own.
    DepthBuffer.create(10, 201);
    // 201 / 2 rounds down to 100 rows, while one spare row is stored.
    EXPECT_EQ(DepthBuffer.rowCount, 100);
    EXPECT_EQ(DepthBuffer.storedRows(), 101);
}

TEST_F(GraphicsTest, TallScreensKeepToTheRowTable) {
    OpenScreen(1024, 800);
    // A height past the row table is capped at MaxFrameRows, and fills stop at its last row.
    EXPECT_EQ(screen->height, MaxFrameRows);
    screen->foregroundColour = 1;
    screen->fillRect(0, 0, 2000, 2000);
    EXPECT_EQ(Pixel(0, MaxFrameRows - 1), 1);
}

TEST_F(GraphicsTest, UpdateRegionsAgesAndUnlinks) {
    OpenScreen();
    // Countdowns of 1, -2 and 3 are set on a three-node list.
    RegionNode a{0, 0, 1, 1, 1, nullptr, nullptr}, b{0, 0, 1, 1, -2, nullptr, nullptr}, c{0, 0, 1, 1, 3, nullptr, nullptr};
    a.next = &b;
    b.previous = &a;
    b.next = &c;
    c.previous = &b;
    screen->regionHead = &a;
    // On each pass a negative countdown is made positive without a step, positive countdowns drop
    // by one, and nodes that reach 0 are unlinked, with the new head's previous pointer cleared.
    screen->updateRegions();
    EXPECT_EQ(screen->regionHead, &b);  // a reached 0
    EXPECT_EQ(b.previous, nullptr);
    EXPECT_EQ(b.countdown, 2);  // made positive
    EXPECT_EQ(c.countdown, 2);
    screen->updateRegions();
    EXPECT_EQ(screen->regionHead, &b);
    EXPECT_EQ(b.countdown, 1);
    // b and c both count down from 1 to 0 here, so the list empties.
    screen->updateRegions();
    EXPECT_EQ(screen->regionHead, nullptr);  // both reached 0 together
}

}  // namespace
