// Light on one pixel and on eight pixels at once against the plain light
// formula: every 16-bit pixel at every light level 0..32, in both pixel
// layouts, each pixel once, the pixels spread over all eight places.

#include <gtest/gtest.h>

#include "PlainColour.h"
#include "graphics/ColourOps.h"

namespace {

template <typename Layout>
void ExpectEveryPixelAsPlain() {
    for (uint32_t level = 0; level <= 32; ++level) {
        for (uint32_t first = 0; first < 0x10000; first += 8) {
            Pixels8 group;
            for (int i = 0; i < 8; ++i) group[i] = static_cast<uint16_t>(first + static_cast<uint32_t>(i) * 0x2001);
            const Pixels8 scaled = Scale8<Layout>(group, static_cast<uint16_t>(level));
            for (int i = 0; i < 8; ++i) {
                const uint16_t plain = zttest::PlainScale<Layout>(group[i], static_cast<int32_t>(level));
                ASSERT_EQ(scaled[i], plain) << "eight: pixel " << group[i] << " at level " << level;
                ASSERT_EQ(Scale<Layout>(group[i], level), plain) << "one: pixel " << group[i] << " at level " << level;
            }
        }
    }
}

TEST(ScaleEightTest, EveryPixelAtEveryLevelAsThePlainFormula) {
    ExpectEveryPixelAsPlain<Layout555>();
    ExpectEveryPixelAsPlain<Layout565>();
}

}  // namespace
