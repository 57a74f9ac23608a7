// Filling the back buffer: every pixel gets the colour, whether its two bytes are alike (a memset) or not, for lengths
// around the sixteen-pixel steps.

#include "platform/PixelFill.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PixelFillTest, EveryPixelGetsTheColour) {
    for (const uint16_t colour : {uint16_t{0}, uint16_t{0xFFFF}, uint16_t{0x4242}, uint16_t{0x7C1F}, uint16_t{0x0001}})
        for (const size_t count : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{33}, size_t{1000}}) {
            std::vector<uint16_t> pixels(count, 0x1234);  // a write past it is AddressSanitizer's to find
            FillPixels(pixels, colour);
            EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [&](uint16_t p) { return p == colour; }))
                << colour << " " << count;
        }
}

}  // namespace
