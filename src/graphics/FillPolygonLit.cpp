// Walls, doors and sprites of the view: a textured polygon drawn column by
// column, lit by depth, with keyed and translucent pictures tested against
// the depth buffer.

#include <algorithm>

#include "graphics/ColourOps.h"
#include "graphics/ColumnBands.h"
#include "graphics/ColumnSteps.h"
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
// stepping by dv, texture column u, and the rows k of the span (0 = top)
// that read inside the texture.
struct LitSpan {
    int32_t x, top, bottom;
    uint32_t u, v;
    int32_t dv;
    RowRange rows;
    uint16_t depth;
    int32_t level;
};

// The span's rows inside screen rows from .. to - 1 that read inside the
// texture.
RowRange RowsIn(const LitSpan& s, int32_t from, int32_t to) {
    return RowRange{std::max(s.rows.first, from - s.top), std::min(s.rows.end, to - s.top)};
}

template <typename Layout, bool FullLight>
inline uint16_t Lit(uint32_t t, uint32_t level) {
    return FullLight ? static_cast<uint16_t>(t) : Scale<Layout>(t, level);
}

// Calls paint(pixel, v) for the span's rows `rows`, v being the row's
// texture row (16.16).
template <typename Paint>
inline void PaintRows(const LitSpan& s, RowRange rows, ptrdiff_t pitch, Paint&& paint) {
    const uint32_t dv = static_cast<uint32_t>(s.dv);
    const uint32_t v = s.v + static_cast<uint32_t>(rows.first) * dv;
    StepDown(FramePixel(s.x, s.top + rows.first), pitch, rows.end - rows.first,
             [&](uint16_t* pixel, int32_t k) { paint(pixel, v + static_cast<uint32_t>(k) * dv); });
}

// Square textures are stored column by column; the row wraps, so a tall
// wall repeats its texture. (The column wraps too, which changes nothing
// for columns inside the texture.) The texture row (v >> 16) mod 2^Bits is
// taken as the top Bits of v << (16 - Bits), whose steps wrap the same way.
template <typename Layout, bool FullLight, int Bits>
void SquareColumn(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    constexpr uint32_t Size = 1u << Bits;
    const uint16_t* column = t.texels + ((s.u >> 16) & (Size - 1)) * Size;
    const uint32_t level = static_cast<uint32_t>(s.level);
    LitSpan shifted = s;
    shifted.v <<= 16 - Bits;
    shifted.dv = static_cast<int32_t>(static_cast<uint32_t>(s.dv) << (16 - Bits));
    PaintRows(shifted, rows, pitch, [&](uint16_t* pixel, uint32_t v) {
        *pixel = Lit<Layout, FullLight>(column[v >> (32 - Bits)], level);
    });
}

template <typename Layout, bool FullLight>
void SquareColumn(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    if (t.square == 64)
        SquareColumn<Layout, FullLight, 6>(t, s, rows, pitch);
    else if (t.square == 128)
        SquareColumn<Layout, FullLight, 7>(t, s, rows, pitch);
    else
        SquareColumn<Layout, FullLight, 8>(t, s, rows, pitch);
}

// Other textures are stored row by row and do not wrap: rows that would
// read outside the texture are left as they are.
template <typename Layout, bool FullLight>
void RowMajorColumn(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    const uint16_t* column = t.texels + (s.u >> 16);
    const uint32_t width = static_cast<uint32_t>(t.width), level = static_cast<uint32_t>(s.level);
    PaintRows(s, rows, pitch, [&](uint16_t* pixel, uint32_t v) {
        *pixel = Lit<Layout, FullLight>(column[(v >> 16) * width], level);
    });
}

template <typename Layout>
void OpaqueColumn(const LitTexture& t, const LitSpan& s, int32_t from, int32_t to, ptrdiff_t pitch) {
    const RowRange rows = RowsIn(s, from, to);
    if (s.level == 0)
        PaintRows(s, rows, pitch, [](uint16_t* pixel, uint32_t) { *pixel = 0; });
    else if (t.square != 0)
        s.level == 32 ? SquareColumn<Layout, true>(t, s, rows, pitch) : SquareColumn<Layout, false>(t, s, rows, pitch);
    else
        s.level == 32 ? RowMajorColumn<Layout, true>(t, s, rows, pitch) : RowMajorColumn<Layout, false>(t, s, rows, pitch);
    // Opaque surfaces set the column's depth without testing it: depth rows
    // top / 2 up to, not including, bottom / 2 (those of this band).
    const int32_t first = std::max(s.top, from) / 2, end = std::min(s.bottom, to) / 2;
    const uint16_t d = s.depth;
    StepDown(DepthAt(s.x, first), DepthPitch(), end - first, [d](uint16_t* depth, int32_t) { *depth = d; });
}

// A keyed or translucent texel over a pixel: texel 0 shows nothing.
template <typename Layout, bool Translucent, bool FullLight>
struct TexelOver {
    const uint16_t* column;
    uint32_t width;
    uint32_t level;

    // Paints texture row v over the pixel; false when the texel is 0.
    bool operator()(uint16_t* pixel, uint32_t v) const {
        const uint16_t texel = column[(v >> 16) * width];
        if (texel == 0) return false;
        const uint16_t lit = Lit<Layout, FullLight>(texel, level);
        *pixel = Translucent ? Blend<Layout>(lit, *pixel) : lit;
        return true;
    }
};

// Keyed and translucent spans: a texel shows where it is not 0 and the
// depth serving its row is not nearer, and a texel shown sets that depth.
// The span starts at depth row top / 2 and moves to the next depth row
// after every second row of the span. The two rows of a depth are taken
// together: when the depth is nearer neither shows; otherwise both show
// their texels (after the first, the depth is the span's own and lets the
// second through), and the depth is set when either did.
template <typename Layout, bool Translucent, bool FullLight>
[[gnu::noinline]] void TestedColumn(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    const TexelOver<Layout, Translucent, FullLight> over{t.texels + (s.u >> 16), static_cast<uint32_t>(t.width),
                                                         static_cast<uint32_t>(s.level)};
    const uint32_t dv = static_cast<uint32_t>(s.dv);
    const ptrdiff_t depthPitch = DepthPitch();
    uint16_t* pixel = FramePixel(s.x, s.top + rows.first);
    uint16_t* depth = DepthAt(s.x, s.top / 2 + rows.first / 2);
    uint32_t v = s.v + static_cast<uint32_t>(rows.first) * dv;
    const uint16_t spanDepth = s.depth;
    // Draws the next one or two rows, which share a depth.
    const auto rowsOfDepth = [&](int32_t count) {
        if (*depth >= spanDepth) {
            const bool shown = over(pixel, v);
            if ((count == 2 && over(pixel + pitch, v + dv)) || shown) *depth = spanDepth;
        }
        pixel += count * pitch;
        v += static_cast<uint32_t>(count) * dv;
        depth += depthPitch;
    };
    int32_t k = rows.first;
    if (k % 2 == 1 && k < rows.end) rowsOfDepth(1), ++k;
    for (; k + 2 <= rows.end; k += 2) rowsOfDepth(2);
    if (k < rows.end) rowsOfDepth(1);
}

template <typename Layout, bool Translucent>
void TestedColumn(const LitTexture& t, const LitSpan& s, int32_t from, int32_t to, ptrdiff_t pitch) {
    if (s.level == 0) return;
    const RowRange rows = RowsIn(s, from, to);
    if (s.level == 32)
        TestedColumn<Layout, Translucent, true>(t, s, rows, pitch);
    else
        TestedColumn<Layout, Translucent, false>(t, s, rows, pitch);
}

// The rows of a span that read inside the texture: all of them for a dark
// opaque span and for the wrapping square textures of opaque walls.
RowRange ReadableRows(const LitTexture& t, const LitSpan& s, bool opaque) {
    const int32_t count = s.bottom - s.top;
    if (opaque && (s.level == 0 || t.square != 0)) return RowRange{0, count};
    const int32_t column = static_cast<int32_t>(s.u) >> 16;
    if (column < 0 || column >= t.width) return RowRange{0, 0};
    return TexelRows(static_cast<int32_t>(s.v), s.dv, count, t.height);
}

template <typename Layout, SpanMode Mode>
void DrawColumns(const PolygonOutline& outline, const LitTexture& texture, const FillClip& clip, bool reversed) {
    const ptrdiff_t pitch = FramePitch();
    const auto drawBand = [&](const LitSpan& span, int32_t from, int32_t to) {
        if constexpr (Mode == SpanMode::Opaque)
            OpaqueColumn<Layout>(texture, span, from, to, pitch);
        else
            TestedColumn<Layout, Mode == SpanMode::Translucent>(texture, span, from, to, pitch);
    };
    ColumnBands<LitSpan, decltype(drawBand)> bands(drawBand);
    WalkColumns(outline.vertices, outline.texCoords, outline.count, outline.leftmost, reversed, clip.x0,
                std::min(outline.maxX, clip.x1), [&](const PolygonColumn& c) {
                    // The span is widened by one row at each end.
                    ClippedSpan cut;
                    if (!ClipSpan((c.topY >> 16) - 1, (c.bottomY >> 16) + 1, c.topV, c.bottomV, clip, cut)) return;
                    LitSpan span{c.x, cut.top, cut.bottom, static_cast<uint32_t>(c.u + 0x8000),
                                 static_cast<uint32_t>(cut.v + 0x8000), cut.dv, RowRange{}, static_cast<uint16_t>(c.depth),
                                 WallLightLevel(c.depth)};
                    span.rows = ReadableRows(texture, span, Mode == SpanMode::Opaque);
                    bands.add(span);
                });
    bands.flush();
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
