// The wall and sprite fill against a plain pixel-by-pixel drawing of the
// same outline: random polygons, textures, flags, depths, light levels and
// clip rectangles over random frames and depth buffers, in both pixel
// formats and with both vector widths the processor offers. The fill draws its columns in bands and with unrolled, pointer
// stepping loops and shortened colour arithmetic; the plain drawing takes
// each pixel on its own, with every texel read checked and the colour
// arithmetic spelled out, and must give the same frame and depth buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "GraphicsTestSupport.h"
#include "PlainColour.h"
#include "graphics/ColourOps.h"
#include "graphics/ColumnWalk.h"
#include "graphics/DepthBuffer.h"
#include "graphics/FillClip.h"
#include "graphics/LightLevel.h"
#include "graphics/PixelFormat.h"
#include "graphics/PolygonOutline.h"
#include "graphics/TextureEffect.h"

namespace {

using zttest::MakeSprite;
using zttest::OwnedSprite;
using zttest::PlainBlend;
using zttest::PlainScale;
using zttest::WideVectorsFor;

template <typename Layout>
struct PlainLitDrawing {
    const uint16_t* texels;
    int32_t width, height;
    uint16_t flags;

    bool square() const { return width == height && (width == 64 || width == 128 || width == 256); }

    // The texel at 16.16 column u and row v, or nullptr outside the texture
    // (square textures of an opaque wall wrap instead).
    const uint16_t* texel(int32_t u, int32_t v, bool opaque) const {
        if (opaque && square()) {
            const int32_t mask = width - 1;
            return &texels[((u >> 16) & mask) * width + ((v >> 16) & mask)];
        }
        const int32_t column = u >> 16, row = v >> 16;
        if (column < 0 || column >= width || row < 0 || row >= height) return nullptr;
        return &texels[row * width + column];
    }

    void pixel(int32_t x, int32_t y, int32_t k, const ClippedSpan& cut, int32_t u, int32_t level,
               uint16_t depth) const {
        const bool opaque = !(flags & (SpriteTranslucent | SpriteKeyed));
        uint16_t& target = FrameBufferView.rows[y][x];
        if (opaque && level == 0) {
            target = 0;
            return;
        }
        const int32_t v = static_cast<int32_t>(static_cast<uint32_t>(cut.v + 0x8000) +
                                               static_cast<uint32_t>(k) * static_cast<uint32_t>(cut.dv));
        const uint16_t* t = level == 0 ? nullptr : texel(u, v, opaque);
        if (t == nullptr) return;
        if (opaque) {
            target = PlainScale<Layout>(*t, level);
            return;
        }
        uint16_t& entry = DepthBuffer.rows[static_cast<size_t>(cut.top / 2 + k / 2)][x];
        if (*t == 0 || entry < depth) return;
        entry = depth;
        const uint16_t lit = PlainScale<Layout>(*t, level);
        target = flags & SpriteTranslucent ? PlainBlend<Layout>(lit, target) : lit;
    }

    void column(const PolygonColumn& c, const FillClip& clip) const {
        int32_t top = (c.topY >> 16) - 1, bottom = (c.bottomY >> 16) + 1, topV = c.topV, bottomV = c.bottomV;
        if (!(flags & (SpriteTranslucent | SpriteKeyed)) && bottom > top) {
            // Walls reach two rows further at each end, their texture
            // stepping on, before the clip cuts them.
            const int32_t dv = (bottomV - topV) / (bottom - top);
            top -= 2;
            bottom += 2;
            topV -= 2 * dv;
            bottomV += 2 * dv;
        }
        ClippedSpan cut;
        if (!ClipSpan(top, bottom, topV, bottomV, clip, cut)) return;
        const auto depth = static_cast<uint16_t>(c.depth);
        const int32_t level = WallLightLevel(c.depth);
        for (int32_t y = cut.top; y < cut.bottom; ++y) pixel(c.x, y, y - cut.top, cut, c.u + 0x8000, level, depth);
        if (!(flags & (SpriteTranslucent | SpriteKeyed)))
            for (int32_t r = cut.top / 2; r < cut.bottom / 2; ++r)
                DepthBuffer.rows[static_cast<size_t>(r)][c.x] = depth;
    }
};

template <typename Layout>
void DrawPlain(const Bitmap& bitmap, const PolygonVertex* vertices, const Sprite& sprite, const TexCoord* texCoords,
               int32_t count) {
    PolygonOutline outline;
    if (!PrepareOutline(outline, vertices, texCoords, count, sprite)) return;
    const FillClip clip = FillClipFor(bitmap, true);
    if (outline.maxX < clip.x0 || outline.minX > clip.x1 || outline.maxY + 3 < clip.y0 || outline.minY - 3 > clip.y1)
        return;
    if (outline.minX >= outline.maxX) return;
    const PlainLitDrawing<Layout> plain{TextureTexels(sprite), sprite.width, sprite.height, sprite.flags};
    WalkColumns(outline.vertices, outline.texCoords, outline.count, outline.leftmost,
                sprite.flags & SpriteReversedOutline, clip.x0, std::min(outline.maxX, clip.x1),
                [&](const PolygonColumn& c) { plain.column(c, clip); });
}

template <typename Layout>
void ExpectBlendAsHalvings() {
    for (uint32_t behind = 0; behind <= 0xFFFF; behind += 0x0FFF)
        for (uint32_t t = 0; t <= 0xFFFF; ++t)
            ASSERT_EQ(Blend<Layout>(t, behind), PlainBlend<Layout>(t, behind)) << t << " over " << behind;
}

TEST(ColourOpsTest, BlendIsTheThreeHalvings) {
    ExpectBlendAsHalvings<Layout555>();
    ExpectBlendAsHalvings<Layout565>();
}

struct Snapshot {
    std::vector<uint16_t> frame;
    std::vector<uint16_t> depth;
    bool operator==(const Snapshot&) const = default;
};

// Parameters: 5-5-5 pixels (else 5-6-5), 256-bit vectors (else 128-bit).
class FillPolygonLitReferenceTest : public zttest::GraphicsTest,
                                    public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    static constexpr int Width = 320, Height = 201;  // an odd height has a spare depth row

    Snapshot take() const {
        Snapshot s;
        for (int y = 0; y < Height; ++y)
            s.frame.insert(s.frame.end(), FrameBufferView.rows[y], FrameBufferView.rows[y] + Width);
        s.depth = DepthBuffer.storage;
        return s;
    }
    static void put(const Snapshot& s) {
        for (int y = 0; y < Height; ++y)
            std::copy_n(&s.frame[static_cast<size_t>(y) * Width], Width, FrameBufferView.rows[y]);
        DepthBuffer.storage = s.depth;
    }

    std::mt19937 random{20240605};
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    Snapshot randomScreen() {
        Snapshot s = take();
        for (uint16_t& p : s.frame) p = static_cast<uint16_t>(pick(0, 0xFFFF));
        for (uint16_t& d : s.depth) d = static_cast<uint16_t>(pick(0, 3) == 0 ? 0xFFFF : pick(0, 14000));
        return s;
    }

    OwnedSprite randomTexture() {
        static const int sizes[][2] = {{64, 64}, {128, 128}, {256, 256}, {20, 37}, {64, 32}, {1, 1}};
        const auto& size = sizes[pick(0, 5)];
        static const uint16_t flags[] = {0, 1, 8, 9, 0x20, 0x21, 0x28};
        return MakeSprite(static_cast<int16_t>(size[0]), static_cast<int16_t>(size[1]), flags[pick(0, 6)],
                          [this](int, int) { return static_cast<uint16_t>(pick(0, 3) == 0 ? 0 : pick(1, 0xFFFF)); });
    }

    // A wall- or sprite-like outline: two columns, each with a top and a
    // bottom (for an upright sprite the same, at one depth), sometimes far
    // outside the screen, and now and then a general polygon of up to six
    // vertices. A reversed outline (flag 0x20) lists its vertices the other
    // way round.
    std::vector<PolygonVertex> randomOutline(int depthLimit, bool reversed) {
        const int x0 = pick(-80, Width), x1 = x0 + pick(1, 400);
        const bool upright = pick(0, 2) == 0;  // a sprite as the view shows it
        const int depth0 = pick(0, depthLimit), depth1 = upright ? depth0 : pick(0, depthLimit);
        if (pick(0, 4) == 0) {
            std::vector<PolygonVertex> v(static_cast<size_t>(pick(3, 6)));
            for (auto& p : v) p = {pick(-50, Width + 50), pick(-50, Height + 50), pick(0, depthLimit)};
            return v;
        }
        const int top0 = pick(-300, Height), top1 = upright ? top0 : pick(-300, Height);
        const int bottom0 = top0 + pick(0, 900), bottom1 = upright ? bottom0 : top1 + pick(0, 900);
        std::vector<PolygonVertex> v = {
            {x0, top0, depth0}, {x1, top1, depth1}, {x1, bottom1, depth1}, {x0, bottom0, depth0}};
        if (reversed) std::reverse(v.begin(), v.end());
        return v;
    }

    std::vector<TexCoord> randomTexCoords(size_t count, const Sprite& sprite) {
        std::vector<TexCoord> t(count);
        for (auto& c : t) c = {pick(-2, sprite.width + 1), pick(-sprite.height, 3 * sprite.height)};
        return t;
    }

    void randomClip() {
        if (pick(0, 2) == 0)
            screen->setClip(0, 0, Width, Height);
        else
            screen->setClip(pick(0, Width / 2), pick(0, Height / 2), pick(Width / 2, Width - 1),
                            pick(Height / 2, Height - 1));
    }
};

TEST_P(FillPolygonLitReferenceTest, RandomPolygonsMatchThePlainDrawing) {
    const auto [rgb555, wideVectors] = GetParam();
    if (wideVectors && !ProcessorHasWideVectors()) GTEST_SKIP() << "the processor has no AVX2";
    const WideVectorsFor chosen(wideVectors);
    OpenScreen(Width, Height, rgb555);
    light.LightEdge = 300;
    light.LightStep = 200;  // levels 32 down to 0 within depths 0..6700
    int changed = 0;
    for (int round = 0; round < 600; ++round) {
        OwnedSprite sprite = randomTexture();
        const std::vector<PolygonVertex> outline = randomOutline(7000, sprite->flags & SpriteReversedOutline);
        const bool withTexCoords = outline.size() != 4 || pick(0, 1) == 0;
        const std::vector<TexCoord> texCoords = randomTexCoords(outline.size(), *sprite);
        const TexCoord* t = withTexCoords ? texCoords.data() : nullptr;
        const auto count = static_cast<int32_t>(outline.size());
        randomClip();
        const Snapshot before = randomScreen();
        put(before);
        screen->fillPolygonLit(outline.data(), sprite.get(), t, count);
        const Snapshot drawn = take();
        changed += drawn == before ? 0 : 1;
        put(before);
        if (rgb555)
            DrawPlain<Layout555>(*screen, outline.data(), *sprite, t, count);
        else
            DrawPlain<Layout565>(*screen, outline.data(), *sprite, t, count);
        ASSERT_TRUE(drawn == take()) << "round " << round << ", flags " << sprite->flags << ", texture "
                                     << sprite->width << "x" << sprite->height;
    }
    EXPECT_GT(changed, 300);  // more than half of the polygons draw something
}

INSTANTIATE_TEST_SUITE_P(BothFormatsAndWidths, FillPolygonLitReferenceTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

}  // namespace
