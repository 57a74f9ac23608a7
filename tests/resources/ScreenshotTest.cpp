/*
 * Checks saveScreenshot and ScreenshotPixel. saveScreenshot writes the frame described by
 * FrameHeader and a 16-bit pixel buffer as a 24-bit BMP, named from config.screenshotPrefix and a
 * running number kept in resources.screenshotNumber. ScreenshotPixel turns one 555 or 565 pixel,
 * chosen by pixelFormat, into blue, green and red bytes.
 */
#include <filesystem>

#include "graphics/PixelFormat.h"
#include "resources/LittleEndian.h"
#include "resources/Screenshot.h"
#include "shell/Display.h"
#include "startup/Config.h"
#include "ResourcesTestSupport.h"

namespace zttest {
namespace {

class ScreenshotTest : public ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        std::filesystem::create_directory(folder.path() / "BMP");
        // The prefix is upper case with a backslash. The tests expect lower-case zt-N.bmp files in
        // the BMP folder and a lower-case name returned.
        config.screenshotPrefix = folder.folder() + "BMP\\ZT-";
    }
    // A frame of width x height with rows pitch pixels apart.
    void Frame(int32_t width, int32_t height, int32_t pitch) {
        FrameHeader.width = width;
        // The header holds the height negated, while the file stores it positive.
        FrameHeader.height = -height;
        display.pitchPixels = pitch;
        // Rows are pitch pixels apart, so pitch * height pixels are allocated, and those past the
        // width are not picture.
        pixels.assign(static_cast<size_t>(pitch * height), 0);
    }
    Bytes Shot(int number) {
        std::string file = ReadFile(folder.path() / "BMP" / ("zt-" + std::to_string(number) + ".bmp"));
        return Bytes(file.begin(), file.end());
    }

    std::vector<uint16_t> pixels;
};

TEST_F(ScreenshotTest, NumbersCountFromZero) {
    Frame(4, 2, 4);
    saveScreenshot(FrameHeader, pixels.data());
    saveScreenshot(FrameHeader, pixels.data());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "BMP" / "zt-0.bmp"));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "BMP" / "zt-1.bmp"));
    EXPECT_EQ(resources.screenshotNumber, 2);
}

// Numbers go on from the highest one in the folder, whatever the letter
// case of the names; other names do not count.
TEST_F(ScreenshotTest, NumbersGoOnFromTheHighestInTheFolder) {
    // zt-3 and ZT-12 count whatever their case. The .png, the non-number, the eleven-digit number
    // and the other prefix do not, so the next number is 13. Existing files are left unchanged.
    for (const char* name : {"zt-3.bmp", "ZT-12.BMP", "zt-40.png", "zt-x7.bmp", "zt-99999999999.bmp", "other-50.bmp"})
        WriteFile(folder.path() / "BMP" / name, "kept");
    Frame(4, 2, 4);
    EXPECT_TRUE(saveScreenshot(FrameHeader, pixels.data()).ends_with("bmp\\zt-13.bmp"));
    saveScreenshot(FrameHeader, pixels.data());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "BMP" / "zt-14.bmp"));
    EXPECT_EQ(ReadFile(folder.path() / "BMP" / "zt-3.bmp"), "kept");
    EXPECT_EQ(ReadFile(folder.path() / "BMP" / "ZT-12.BMP"), "kept");
}

TEST_F(ScreenshotTest, FullScreenFileLayout) {
    Frame(640, 480, 640);
    for (int i = 0; i < 1024; ++i) FrameHeader.colourTable[i] = static_cast<uint8_t>(i * 3);
    saveScreenshot(FrameHeader, pixels.data());
    Bytes file = Shot(0);
    // 1078 header bytes (a 14-byte file header, a 40-byte info header and a 1024-byte colour
    // table) plus 640 x 480 x 3 = 921600 pixel bytes give 922678.
    ASSERT_EQ(file.size(), 922678u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(GetU32(file.data() + 2), 922678u);
    EXPECT_EQ(GetU32(file.data() + 6), 0u);
    EXPECT_EQ(GetU32(file.data() + 10), 1078u);
    EXPECT_EQ(GetU32(file.data() + 14), 40u);
    EXPECT_EQ(GetI32(file.data() + 18), 640);
    // The height is positive, so rows are stored bottom-up.
    EXPECT_EQ(GetI32(file.data() + 22), 480);
    EXPECT_EQ(GetU16(file.data() + 26), 1);
    EXPECT_EQ(GetU16(file.data() + 28), 24);
    // Bytes 30 to 53, from compression through the colour counts, are all zero.
    for (int field = 30; field < 54; ++field) EXPECT_EQ(file[static_cast<size_t>(field)], 0) << field;
    EXPECT_TRUE(std::equal(file.begin() + 54, file.begin() + 1078, FrameHeader.colourTable));
}

struct PixelCase {
    int format;
    uint16_t pixel;
    uint8_t blue, green, red;
};

TEST_F(ScreenshotTest, PixelsInBothFormats) {
    // Each 5-bit component is shifted left 3, so 31 gives 248 and 1 gives 8. 565 green keeps its
    // top 5 bits only, so 0x0020, its lowest bit alone, gives 0. The top bit of a 555 pixel is
    // ignored, so 0x8421 reads as 1, 1, 1.
    const PixelCase cases[] = {
        {PixelFormat555, 0x7FFF, 248, 248, 248}, {PixelFormat565, 0xF800, 0, 0, 248},
        {PixelFormat565, 0x07E0, 0, 248, 0},     {PixelFormat565, 0x0020, 0, 0, 0},
        {PixelFormat565, 0x001F, 248, 0, 0},     {PixelFormat555, 0x03E0, 0, 248, 0},
        {PixelFormat555, 0x7C00, 0, 0, 248},     {PixelFormat555, 0x8421, 8, 8, 8},
    };
    for (const PixelCase& c : cases) {
        pixelFormat = c.format;
        uint8_t bgr[3];
        ScreenshotPixel(c.pixel, bgr);
        EXPECT_EQ(bgr[0], c.blue) << c.pixel;
        EXPECT_EQ(bgr[1], c.green) << c.pixel;
        EXPECT_EQ(bgr[2], c.red) << c.pixel;
    }
}

TEST_F(ScreenshotTest, RowsGoBottomUpAndFollowThePitch) {
    pixelFormat = PixelFormat565;
    Frame(4, 2, 6);
    pixels[0] = 0xF800;      // top left: red
    pixels[6 + 3] = 0x001F;  // bottom right: blue
    pixels[4] = 0xFFFF;      // beyond the width: not in the picture
    saveScreenshot(FrameHeader, pixels.data());
    Bytes file = Shot(0);
    // A row of 4 pixels at 3 bytes is 12 bytes, already a multiple of 4, so there is no padding
    // and two rows add 24 bytes.
    ASSERT_EQ(file.size(), 1078u + 24u);
    const uint8_t* bottom = file.data() + 1078;
    const uint8_t* top = bottom + 12;
    // The bottom frame row comes first. Blue in its last pixel is bytes 9 to 11, written as 248,
    // 0, 0 in blue, green, red order.
    EXPECT_EQ(Bytes(bottom, bottom + 12), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 248, 0, 0}));
    // The top row's red is written as 0, 0, 248. The white at pixels[4], past the width, appears
    // nowhere.
    EXPECT_EQ(Bytes(top, top + 12), Bytes({0, 0, 248, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ScreenshotTest, MissingFolderRaisesOpenError) {
    config.screenshotPrefix = folder.folder() + "NOPE\\ZT-";
    Frame(4, 2, 4);
    // The failure quotes the path as opened, lower case with a forward slash.
    EXPECT_EQ(FailureOf([&] { saveScreenshot(FrameHeader, pixels.data()); }),
              "\nFile open error " + folder.folder() + "nope/zt-0.bmp");
}

}  // namespace
}  // namespace zttest
