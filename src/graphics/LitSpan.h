#pragma once
// One column span of the wall and sprite fill, prepared once for all the
// bands it is painted in: rows, texture column and rows, depth and light.
// OpaqueSpans.h paints walls and doors, SpriteSpans.h keyed and
// translucent sprites; the fill gathers neighbouring spans into runs
// (ColumnRun) and hands each run to one of them.

#include <algorithm>
#include <cstdint>

#include "graphics/ColourOps.h"
#include "graphics/FillClip.h"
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
    const auto v = static_cast<uint32_t>(cut.v + 0x8000), dv = static_cast<uint32_t>(cut.dv);
    LitSpan s{x, cut.top, cut.bottom, t.texels, v, dv, RowRange{0, cut.bottom - cut.top}, depth, level};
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

// t at the light level, unchanged at full light.
template <typename Layout, bool FullLight>
inline uint16_t Lit(uint32_t t, uint32_t level) {
    return FullLight ? static_cast<uint16_t>(t) : Scale<Layout>(t, level);
}

}  // namespace litspan
