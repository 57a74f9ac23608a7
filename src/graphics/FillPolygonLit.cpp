// Walls, doors and sprites of the view: a textured polygon drawn column by
// column, lit by depth, with keyed and translucent pictures tested against
// the depth buffer.

#include <algorithm>

#include "graphics/ColourOps.h"
#include "graphics/ColumnWalk.h"
#include "graphics/FillClip.h"
#include "graphics/FillTarget.h"
#include "graphics/LightLevel.h"
#include "graphics/PixelFormat.h"
#include "graphics/PolygonOutline.h"
#include "graphics/ScreenBitmap.h"
#include "graphics/TexelRows.h"
#include "graphics/TextureEffect.h"
#include "resources/Sprite.h"

namespace {

enum class SpanMode { Opaque, Keyed, Translucent };

struct LitTexture {
    const uint16_t* texels;
    int32_t width;
    int32_t height;
    int32_t square;  // 64, 128 or 256 for a square texture of that size, else 0
};

// One clipped column: rows top .. bottom - 1, texture row v (16.16, rounded)
// stepping by dv, texture column u.
struct LitSpan {
    int32_t x, top, bottom, u, v, dv;
    uint16_t depth;
    int32_t level;
};

template <typename Layout, bool FullLight>
inline uint16_t Lit(uint32_t t, int32_t level) {
    return FullLight ? static_cast<uint16_t>(t) : Scale<Layout>(t, static_cast<uint32_t>(level));
}

// Square textures are stored column by column; the row wraps, so a tall
// wall repeats its texture. (The column wraps too, which changes nothing
// for columns inside the texture.)
template <typename Layout, bool FullLight>
void SquareColumn(const LitTexture& t, const LitSpan& s, ptrdiff_t pitch) {
    const int32_t mask = t.square - 1;
    const uint16_t* column = t.texels + ((s.u >> 16) & mask) * t.square;
    uint16_t* pixel = FramePixel(s.x, s.top);
    int32_t v = s.v;
    for (int32_t y = s.top; y < s.bottom; ++y, pixel += pitch, v += s.dv)
        *pixel = Lit<Layout, FullLight>(column[(v >> 16) & mask], s.level);
}

// Other textures are stored row by row and do not wrap: rows that would
// read outside the texture are left as they are.
template <typename Layout, bool FullLight>
void RowMajorColumn(const LitTexture& t, const LitSpan& s, ptrdiff_t pitch) {
    const int32_t column = s.u >> 16;
    if (column < 0 || column >= t.width) return;
    const RowRange rows = TexelRows(s.v, s.dv, s.bottom - s.top, t.height);
    uint16_t* pixel = FramePixel(s.x, s.top + rows.first);
    int32_t v = s.v + rows.first * s.dv;
    for (int32_t k = rows.first; k < rows.end; ++k, pixel += pitch, v += s.dv)
        *pixel = Lit<Layout, FullLight>(t.texels[(v >> 16) * t.width + column], s.level);
}

template <typename Layout>
void OpaqueColumn(const LitTexture& t, const LitSpan& s, ptrdiff_t pitch) {
    if (s.level == 0) {
        uint16_t* pixel = FramePixel(s.x, s.top);
        for (int32_t y = s.top; y < s.bottom; ++y, pixel += pitch) *pixel = 0;
    } else if (t.square != 0) {
        s.level == 32 ? SquareColumn<Layout, true>(t, s, pitch) : SquareColumn<Layout, false>(t, s, pitch);
    } else {
        s.level == 32 ? RowMajorColumn<Layout, true>(t, s, pitch) : RowMajorColumn<Layout, false>(t, s, pitch);
    }
    // Opaque surfaces set the column's depth without testing it.
    for (int32_t r = s.top / 2; r < s.bottom / 2; ++r) *DepthAt(s.x, r) = s.depth;
}

// Keyed and translucent spans: a texel shows where it is not 0 and the
// depth serving its row is not nearer. The span starts at depth row top / 2
// and moves to the next depth row after every second row of the span.
template <typename Layout, bool Translucent>
void TestedColumn(const LitTexture& t, const LitSpan& s, ptrdiff_t pitch) {
    const int32_t column = s.u >> 16;
    if (s.level == 0 || column < 0 || column >= t.width) return;
    const RowRange rows = TexelRows(s.v, s.dv, s.bottom - s.top, t.height);
    uint16_t* pixel = FramePixel(s.x, s.top + rows.first);
    int32_t v = s.v + rows.first * s.dv;
    const uint32_t level = static_cast<uint32_t>(s.level);
    for (int32_t k = rows.first; k < rows.end; ++k, pixel += pitch, v += s.dv) {
        const uint16_t texel = t.texels[(v >> 16) * t.width + column];
        uint16_t* depth = DepthAt(s.x, s.top / 2 + k / 2);
        if (texel == 0 || *depth < s.depth) continue;
        *depth = s.depth;
        const uint16_t lit = Scale<Layout>(texel, level);
        *pixel = Translucent ? Blend<Layout>(lit, *pixel) : lit;
    }
}

template <typename Layout, SpanMode Mode>
void DrawColumns(const PolygonOutline& outline, const LitTexture& texture, const FillClip& clip, bool reversed) {
    const ptrdiff_t pitch = FramePitch();
    WalkColumns(outline.vertices, outline.texCoords, outline.count, outline.leftmost, reversed, clip.x0,
                std::min(outline.maxX, clip.x1), [&](const PolygonColumn& c) {
                    // The span is widened by one row at each end.
                    ClippedSpan cut;
                    if (!ClipSpan((c.topY >> 16) - 1, (c.bottomY >> 16) + 1, c.topV, c.bottomV, clip, cut)) return;
                    const LitSpan span{c.x,     cut.top, cut.bottom, c.u + 0x8000, cut.v + 0x8000,
                                       cut.dv, static_cast<uint16_t>(c.depth), WallLightLevel(c.depth)};
                    if constexpr (Mode == SpanMode::Opaque)
                        OpaqueColumn<Layout>(texture, span, pitch);
                    else
                        TestedColumn<Layout, Mode == SpanMode::Translucent>(texture, span, pitch);
                });
}

template <typename Layout>
void DrawInMode(const PolygonOutline& outline, const LitTexture& texture, const FillClip& clip, uint16_t flags) {
    const bool reversed = flags & SpriteReversedOutline;
    if (flags & SpriteTranslucent)
        DrawColumns<Layout, SpanMode::Translucent>(outline, texture, clip, reversed);
    else if (flags & SpriteKeyed)
        DrawColumns<Layout, SpanMode::Keyed>(outline, texture, clip, reversed);
    else
        DrawColumns<Layout, SpanMode::Opaque>(outline, texture, clip, reversed);
}

int32_t SquareSize(const Sprite& sprite) {
    const int32_t w = sprite.width;
    return w == sprite.height && (w == 64 || w == 128 || w == 256) ? w : 0;
}

}  // namespace

void ScreenBitmap::fillPolygonLit(const PolygonVertex* vertices, Sprite* sprite, const TexCoord* texCoords,
                                  int32_t count) {
    PolygonOutline outline;
    if (!PrepareOutline(outline, vertices, texCoords, count, *sprite)) return;
    const FillClip clip = FillClipFor(*this, true);
    if (outline.maxX < clip.x0 || outline.minX > clip.x1 || outline.maxY < clip.y0 || outline.minY > clip.y1) return;
    if (outline.minX >= std::min(outline.maxX, clip.x1)) return;
    const LitTexture texture{TextureTexels(*sprite), sprite->width, sprite->height, SquareSize(*sprite)};
    if (pixelFormat == PixelFormat565)
        DrawInMode<Layout565>(outline, texture, clip, sprite->flags);
    else
        DrawInMode<Layout555>(outline, texture, clip, sprite->flags);
}
