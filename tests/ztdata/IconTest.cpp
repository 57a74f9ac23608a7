// The desktop icon: one picture per size of the icon theme, a rounded tile
// (clear corners, solid middle, soft edge), the same drawing at every size.

#include <gtest/gtest.h>

#include <filesystem>

#include "Icon.h"
#include "support/TestSupport.h"

namespace {

int Alpha(const RgbaImage& icon, int x, int y) { return icon.at(x, y)[3]; }

int Luma(const RgbaImage& icon, int x, int y) {
    const uint8_t* p = icon.at(x, y);
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

TEST(IconTest, EverySizeIsARoundedTileWithSoftEdges) {
    for (const int size : IconSizes) {
        SCOPED_TRACE(size);
        const RgbaImage icon = IconPicture(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(Alpha(icon, x, y), 0) << "corner " << x << "," << y;
        EXPECT_EQ(Alpha(icon, size / 2, size / 2), 255);
        int partial = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) partial += Alpha(icon, x, y) > 0 && Alpha(icon, x, y) < 255;
        EXPECT_GT(partial, 0) << "the tile's edge is soft";
    }
}

// The moon is bright and the sky dark at every size, where the large
// picture has them.
TEST(IconTest, TheSmallSizesShowWhatTheLargeOneShows) {
    for (const int size : IconSizes) {
        SCOPED_TRACE(size);
        const RgbaImage icon = IconPicture(size);
        const int moon = static_cast<int>(0.30f * static_cast<float>(size));
        EXPECT_GT(Luma(icon, moon, moon), 170);
        EXPECT_LT(Luma(icon, size / 4, size * 3 / 4), 80);
    }
}

TEST(IconTest, WrittenIntoTheHicolorFolders) {
    zttest::TempDir folder;
    WriteIcons(folder.path().string());
    for (const int size : IconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        RgbaImage read;
        ASSERT_EQ(ReadPng((folder.path() / "hicolor" / name / "apps" / "zt.png").string(), read), "") << name;
        EXPECT_EQ(read.rgba, IconPicture(size).rgba) << name;
    }
}

}  // namespace
