#pragma once
// The column spans of the wall and sprite fill: how the rows of one column
// are painted, opaque (walls and doors) or keyed and translucent (sprites),
// at the column's light level. A span is prepared once (MakeLitSpan) and
// then painted band by band (ColumnBands): each painter draws the span's
// rows inside screen rows from .. to - 1.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "graphics/ColourOps.h"
#include "graphics/ColumnSteps.h"
#include "graphics/FillClip.h"
#include "graphics/FillTarget.h"
#include "graphics/TexelRows.h"

struct LitTexture {
    const uint16_t* texels;
    int32_t width;
    int32_t height;
    int32_t squareBits;  // 6, 7 or 8 for a square texture of 64, 128 or 256, else 0
};

// One clipped column: rows top .. bottom - 1 of column x, the texels of its
// texture column, the texture row v at the top (16.16, rounded) and its
// step dv, the rows k of the span (0 = top) that read inside the texture,
// the depth and the light level.
//
// Square textures are stored column by column, and an opaque span of one
// wraps its row, so that a tall wall repeats its texture. There v and dv are
// kept shifted left by 16 - bits: the texture row (v >> 16) mod 2^bits is
// then the top bits of v, and the shifted steps wrap the same way.
struct LitSpan {
    int32_t x, top, bottom;
    const uint16_t* column;
    uint32_t v, dv;
    RowRange rows;
    uint16_t depth;
    int32_t level;
};

// u is the span's texture column (16.16, rounded).
inline LitSpan MakeLitSpan(const LitTexture& t, int32_t x, const ClippedSpan& cut, int32_t u, uint16_t depth,
                           int32_t level, bool opaque) {
    LitSpan s{x, cut.top, cut.bottom, t.texels, static_cast<uint32_t>(cut.v + 0x8000), static_cast<uint32_t>(cut.dv),
              RowRange{0, cut.bottom - cut.top}, depth, level};
    const int32_t column = u >> 16, bits = t.squareBits;
    if (opaque && level == 0) return s;  // black: every row, no texel
    if (opaque && bits != 0) {
        s.column += (column & ((1 << bits) - 1)) << bits;
        s.v <<= 16 - bits;
        s.dv <<= 16 - bits;
    } else if (column < 0 || column >= t.width) {
        s.rows = RowRange{0, 0};
    } else {
        s.column += column;
        s.rows = TexelRows(static_cast<int32_t>(s.v), static_cast<int32_t>(s.dv), s.rows.end, t.height);
    }
    return s;
}

namespace litspan {

// The span's rows inside screen rows from .. to - 1 that read inside the
// texture.
inline RowRange RowsIn(const LitSpan& s, int32_t from, int32_t to) {
    return RowRange{std::max(s.rows.first, from - s.top), std::min(s.rows.end, to - s.top)};
}

template <typename Layout, bool FullLight>
inline uint16_t Lit(uint32_t t, uint32_t level) {
    return FullLight ? static_cast<uint16_t>(t) : Scale<Layout>(t, level);
}

// Calls paint(pixel, v) for the span's rows `rows`, v being the row's
// texture row.
template <typename Paint>
inline void PaintRows(const LitSpan& s, RowRange rows, ptrdiff_t pitch, Paint&& paint) {
    if (rows.first >= rows.end) return;
    const uint32_t dv = s.dv, v = s.v + static_cast<uint32_t>(rows.first) * dv;
    StepDown(FramePixel(s.x, s.top + rows.first), pitch, rows.end - rows.first,
             [&](uint16_t* pixel, int32_t k) { paint(pixel, v + static_cast<uint32_t>(k) * dv); });
}

template <typename Layout, bool FullLight, int Bits>
void SquareRows(const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    const uint16_t* column = s.column;
    const auto level = static_cast<uint32_t>(s.level);
    PaintRows(s, rows, pitch, [=](uint16_t* pixel, uint32_t v) {
        *pixel = Lit<Layout, FullLight>(column[v >> (32 - Bits)], level);
    });
}

// Other textures are stored row by row and do not wrap: rows that would
// read outside the texture are left as they are.
template <typename Layout, bool FullLight>
void RowMajorRows(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    const uint16_t* column = s.column;
    const auto width = static_cast<uint32_t>(t.width), level = static_cast<uint32_t>(s.level);
    PaintRows(s, rows, pitch, [=](uint16_t* pixel, uint32_t v) {
        *pixel = Lit<Layout, FullLight>(column[(v >> 16) * width], level);
    });
}

template <typename Layout, bool FullLight>
void TexturedRows(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    switch (t.squareBits) {
        case 6: return SquareRows<Layout, FullLight, 6>(s, rows, pitch);
        case 7: return SquareRows<Layout, FullLight, 7>(s, rows, pitch);
        case 8: return SquareRows<Layout, FullLight, 8>(s, rows, pitch);
        default: return RowMajorRows<Layout, FullLight>(t, s, rows, pitch);
    }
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

// Keyed and translucent rows: a texel shows where it is not 0 and the
// depth serving its row is not nearer, and a texel shown sets that depth.
// The span starts at depth row top / 2 and moves to the next depth row
// after every second row of the span. The two rows of a depth are taken
// together: when the depth is nearer neither shows; otherwise both show
// their texels (after the first, the depth is the span's own and lets the
// second through), and the depth is set when either did.
template <typename Layout, bool Translucent, bool FullLight>
void TestedRows(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    if (rows.first >= rows.end) return;
    const TexelOver<Layout, Translucent, FullLight> over{s.column, static_cast<uint32_t>(t.width),
                                                         static_cast<uint32_t>(s.level)};
    const uint32_t dv = s.dv;
    const uint16_t spanDepth = s.depth;
    const ptrdiff_t depthPitch = DepthPitch();
    uint16_t* pixel = FramePixel(s.x, s.top + rows.first);
    uint16_t* depth = DepthAt(s.x, s.top / 2 + rows.first / 2);
    uint32_t v = s.v + static_cast<uint32_t>(rows.first) * dv;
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
    int32_t count = rows.end - rows.first;
    if (rows.first % 2 == 1) rowsOfDepth(1), --count;
    for (const uint16_t* const last = depth + count / 2 * depthPitch; depth != last;) rowsOfDepth(2);
    if (count % 2 == 1) rowsOfDepth(1);
}

}  // namespace litspan

// Walls and doors: textured rows, black at level 0. (Their depths are
// OpaqueDepths' work.)
template <typename Layout>
void PaintOpaqueSpan(const LitTexture& t, const LitSpan& s, int32_t from, int32_t to, ptrdiff_t pitch) {
    using namespace litspan;
    const RowRange rows = RowsIn(s, from, to);
    if (s.level == 0)
        PaintRows(s, rows, pitch, [](uint16_t* pixel, uint32_t) { *pixel = 0; });
    else if (s.level == 32)
        TexturedRows<Layout, true>(t, s, rows, pitch);
    else
        TexturedRows<Layout, false>(t, s, rows, pitch);
}

// Sprites: keyed or translucent rows tested against the depth buffer;
// nothing at level 0.
template <typename Layout, bool Translucent>
void PaintTestedSpan(const LitTexture& t, const LitSpan& s, int32_t from, int32_t to, ptrdiff_t pitch) {
    using namespace litspan;
    if (s.level == 0) return;
    if (s.level == 32)
        TestedRows<Layout, Translucent, true>(t, s, RowsIn(s, from, to), pitch);
    else
        TestedRows<Layout, Translucent, false>(t, s, RowsIn(s, from, to), pitch);
}
