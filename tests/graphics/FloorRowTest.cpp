// The floor row's texture and the depth runs of the floor fill against the
// plain formulas: random texel coordinates, steps and row lengths for every
// painted texture size, fully lit and darker, in both pixel layouts and
// with both vector widths the processor offers; depth runs of every length
// up to a few dozen.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PlainColour.h"
#include "graphics/FillTarget.h"
#include "graphics/FloorRow.h"
#include "GraphicsTestSupport.h"

namespace {

// Texel ((v >> 16) mod S) x S + ((u >> 16) mod S), lit to `level`.
template <typename Layout>
uint16_t PlainFloorTexel(const std::vector<uint16_t>& texels, int size, uint32_t u, uint32_t v, uint32_t level) {
    const uint32_t mask = static_cast<uint32_t>(size - 1);
    const uint16_t texel = texels[((v >> 16) & mask) * static_cast<uint32_t>(size) + ((u >> 16) & mask)];
    return level == 32 ? texel : zttest::PlainScale<Layout>(texel, static_cast<int32_t>(level));
}

template <typename Layout, bool FullLight>
void ExpectRowsAsPlain(int bits, std::mt19937& random) {
    const int size = 1 << bits;
    std::vector<uint16_t> texels(static_cast<size_t>(size * size) + 1);  // and the spare texel
    for (uint16_t& t : texels) t = static_cast<uint16_t>(random());
    const FloorTexture texture{texels.data(), bits};
    for (int round = 0; round < 100; ++round) {
        const uint32_t u = random(), v = random(), du = random() >> (random() % 32), dv = random() >> (random() % 32);
        const int count = static_cast<int>(random() % (round % 2 ? 40 : 700));
        const uint32_t level = FullLight ? 32 : random() % 32;
        std::vector<uint16_t> row(static_cast<size_t>(count) + 2, 0xABCD);
        TextureRow<Layout, FullLight>(texture, row.data() + 1, count, u, v, du, dv, level);
        ASSERT_EQ(row.front(), 0xABCD);
        ASSERT_EQ(row.back(), 0xABCD);
        for (int k = 0; k < count; ++k) {
            const auto step = static_cast<uint32_t>(k);
            ASSERT_EQ(row[static_cast<size_t>(k) + 1],
                      PlainFloorTexel<Layout>(texels, size, u + step * du, v + step * dv, level))
                << "size " << size << ", pixel " << k << " of " << count;
        }
    }
}

TEST(FloorRowTest, TexelsWrapLikeThePlainFormula) {
    std::mt19937 random(7);
    for (bool wide : {false, true}) {
        if (wide && !ProcessorHasWideVectors()) continue;
        const zttest::WideVectorsFor chosen(wide);
        for (int bits : {6, 7, 8}) {
            SCOPED_TRACE(wide ? "256-bit vectors" : "128-bit vectors");
            ExpectRowsAsPlain<Layout555, true>(bits, random);
            ExpectRowsAsPlain<Layout555, false>(bits, random);
            ExpectRowsAsPlain<Layout565, true>(bits, random);
            ExpectRowsAsPlain<Layout565, false>(bits, random);
        }
    }
}

TEST(FloorRowTest, DepthRunsSetExactlyTheirDepths) {
    for (int count = 0; count <= 40; ++count) {
        std::vector<uint16_t> depths(static_cast<size_t>(count) + 2, 0xFFFF);
        SetDepths(depths.data() + 1, count, static_cast<uint16_t>(1000 + count));
        EXPECT_EQ(depths.front(), 0xFFFF);
        EXPECT_EQ(depths.back(), 0xFFFF);
        for (int i = 1; i <= count; ++i) ASSERT_EQ(depths[static_cast<size_t>(i)], 1000 + count) << count;
    }
}

}  // namespace
