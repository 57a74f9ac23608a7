#pragma once
// The column spans of the wall and sprite fill: how the rows of one column
// are painted, opaque (walls and doors) or keyed and translucent (sprites),
// at the column's light level. A span is prepared once (MakeLitSpan); the
// fill gathers neighbouring spans into runs (ColumnRun) and paints each run
// band by band, or an upright sprite's row by row.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "graphics/ColourOps.h"
#include "graphics/ColumnRun.h"
#include "graphics/StridedSteps.h"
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
    StepAlong(FramePixel(s.x, s.top + rows.first), pitch, rows.end - rows.first,
             [&](uint16_t* pixel, int32_t k) { paint(pixel, v + static_cast<uint32_t>(k) * dv); });
}

// Bits 6, 7 or 8: a square texture of 2^Bits texels stored column by
// column, its row wrapping (see LitSpan). Bits 0: any other texture, stored
// row by row and not wrapping; rows that would read outside it are left as
// they are.
template <typename Layout, bool FullLight, int Bits>
void TexturedRows(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    const uint16_t* column = s.column;
    const auto width = static_cast<uint32_t>(t.width), level = static_cast<uint32_t>(s.level);
    PaintRows(s, rows, pitch, [=](uint16_t* pixel, uint32_t v) {
        if constexpr (Bits != 0)
            *pixel = Lit<Layout, FullLight>(column[v >> (32 - Bits)], level);
        else
            *pixel = Lit<Layout, FullLight>(column[(v >> 16) * width], level);
    });
}

// Walls and doors, band by band: textured rows, black at level 0. (Their
// depths are OpaqueDepths' work.)
template <typename Layout, int Bits>
void OpaqueBands(const LitTexture& t, const LitSpan* spans, int32_t count, ptrdiff_t pitch) {
    PaintInBands(spans, count, [&](const LitSpan& s, int32_t from, int32_t to) {
        const RowRange rows = RowsIn(s, from, to);
        if (s.level == 0)
            PaintRows(s, rows, pitch, [](uint16_t* pixel, uint32_t) { *pixel = 0; });
        else if (s.level == 32)
            TexturedRows<Layout, true, Bits>(t, s, rows, pitch);
        else
            TexturedRows<Layout, false, Bits>(t, s, rows, pitch);
    });
}

// A keyed or translucent texel over a pixel: texel 0 shows nothing.
template <typename Layout, bool Translucent, bool FullLight>
struct TexelOver {
    uint32_t level;

    // Paints the texel over the pixel; false when the texel is 0.
    bool operator()(uint16_t* pixel, uint16_t texel) const {
        if (texel == 0) return false;
        const uint16_t lit = Lit<Layout, FullLight>(texel, level);
        *pixel = Translucent ? Blend<Layout>(lit, *pixel) : lit;
        return true;
    }
};

// Keyed and translucent spans start at depth row top / 2 and move to the
// next depth row after every second row of the span, so the span's rows
// k = 2m and 2m + 1 share a depth. Calls rowsOfDepth(n) for the rows
// `rows`, n (a std::integral_constant, 1 or 2) being the number of them
// that share the next depth.
template <typename RowsOfDepth>
inline void ByDepth(RowRange rows, RowsOfDepth&& rowsOfDepth) {
    const std::integral_constant<int32_t, 1> one;
    const std::integral_constant<int32_t, 2> two;
    int32_t count = rows.end - rows.first;
    if (rows.first % 2 == 1) rowsOfDepth(one), --count;
    for (int32_t pairs = count / 2; pairs > 0; --pairs) rowsOfDepth(two);
    if (count % 2 == 1) rowsOfDepth(one);
}

// Where the next rows of a keyed or translucent span (or run of spans) are:
// their first pixel and depth, and their texture row.
struct TestedCursor {
    uint16_t* pixel;
    uint16_t* depth;
    uint32_t v;

    TestedCursor(const LitSpan& s, RowRange rows)
        : pixel(FramePixel(s.x, s.top + rows.first)),
          depth(DepthAt(s.x, s.top / 2 + rows.first / 2)),
          v(s.v + static_cast<uint32_t>(rows.first) * s.dv) {}

    // The offsets in the texture of texture row v and, for two rows, of the
    // next one, v + dv (for one row, the same again: a row past the span's
    // last may lie outside the texture).
    template <int32_t RowCount>
    std::pair<uint32_t, uint32_t> rowOffsets(uint32_t dv, uint32_t width) const {
        const uint32_t row = (v >> 16) * width;
        return {row, RowCount == 2 ? ((v + dv) >> 16) * width : row};
    }

    void advance(int32_t rowCount, ptrdiff_t pitch, uint32_t dv) {
        pixel += rowCount * pitch;
        v += static_cast<uint32_t>(rowCount) * dv;
        depth += DepthPitch();
    }
};

// A texel shows where it is not 0 and the depth serving its row is not
// nearer, and a texel shown sets that depth. The two rows of a depth are
// taken together: when the depth is nearer neither shows; otherwise both
// show their texels (after the first, the depth is the span's own and lets
// the second through), and the depth is set when either did.
template <int32_t RowCount, typename Over>
inline void PairOver(const Over& over, uint16_t* depth, uint16_t spanDepth, uint16_t* pixel, ptrdiff_t pitch,
                     uint16_t texel, uint16_t nextTexel) {
    if (*depth < spanDepth) return;
    const bool shown = over(pixel, texel);
    if ((RowCount == 2 && over(pixel + pitch, nextTexel)) || shown) *depth = spanDepth;
}

// One keyed or translucent span, column by column.
template <typename Layout, bool Translucent, bool FullLight>
void TestedRows(const LitTexture& t, const LitSpan& s, RowRange rows, ptrdiff_t pitch) {
    if (rows.first >= rows.end) return;
    const TexelOver<Layout, Translucent, FullLight> over{static_cast<uint32_t>(s.level)};
    const auto width = static_cast<uint32_t>(t.width);
    TestedCursor at(s, rows);
    ByDepth(rows, [&](auto rowCount) {
        const auto [row, nextRow] = at.rowOffsets<rowCount>(s.dv, width);
        PairOver<rowCount>(over, at.depth, s.depth, at.pixel, pitch, s.column[row], s.column[nextRow]);
        at.advance(rowCount, pitch, s.dv);
    });
}

// A run of neighbouring keyed or translucent columns with the same rows,
// texture rows and light level, as an upright sprite has, row by row: the
// texture row is found once for the whole run, and the pixels and depths
// of a row lie side by side.
template <typename Layout, bool Translucent, bool FullLight, int32_t MaxColumns>
void TestedRun(const LitTexture& t, const LitSpan* spans, int32_t n, ptrdiff_t pitch) {
    const LitSpan& s = spans[0];
    if (s.rows.first >= s.rows.end) return;
    const TexelOver<Layout, Translucent, FullLight> over{static_cast<uint32_t>(s.level)};
    const auto width = static_cast<uint32_t>(t.width);
    const uint16_t* columns[MaxColumns];
    uint16_t depths[MaxColumns];
    for (int32_t i = 0; i < n; ++i) columns[i] = spans[i].column, depths[i] = spans[i].depth;
    TestedCursor at(s, s.rows);
    ByDepth(s.rows, [&](auto rowCount) {
        const auto [row, nextRow] = at.rowOffsets<rowCount>(s.dv, width);
        for (int32_t i = 0; i < n; ++i)
            PairOver<rowCount>(over, at.depth + i, depths[i], at.pixel + i, pitch, columns[i][row], columns[i][nextRow]);
        at.advance(rowCount, pitch, s.dv);
    });
}

// Whether the spans are neighbouring columns with the same rows, texture
// rows and light level.
inline bool SameRows(const LitSpan* spans, int32_t n) {
    const LitSpan& s = spans[0];
    for (int32_t i = 1; i < n; ++i) {
        const LitSpan& o = spans[i];
        if (o.x != s.x + i || o.top != s.top || o.bottom != s.bottom || o.v != s.v || o.dv != s.dv ||
            o.rows.first != s.rows.first || o.rows.end != s.rows.end || o.level != s.level)
            return false;
    }
    return true;
}

}  // namespace litspan

// A run of wall or door columns.
template <typename Layout>
void PaintOpaqueRun(const LitTexture& t, const LitSpan* spans, int32_t count, ptrdiff_t pitch) {
    using namespace litspan;
    switch (t.squareBits) {
        case 6: return OpaqueBands<Layout, 6>(t, spans, count, pitch);
        case 7: return OpaqueBands<Layout, 7>(t, spans, count, pitch);
        case 8: return OpaqueBands<Layout, 8>(t, spans, count, pitch);
        default: return OpaqueBands<Layout, 0>(t, spans, count, pitch);
    }
}

// A run of keyed or translucent sprite columns: row by row across the run
// when its columns share their rows (see TestedRun), else band by band;
// nothing at level 0.
template <typename Layout, bool Translucent, int32_t MaxColumns>
void PaintTestedRun(const LitTexture& t, const LitSpan* spans, int32_t count, ptrdiff_t pitch) {
    using namespace litspan;
    if (SameRows(spans, count)) {
        if (spans[0].level == 32)
            TestedRun<Layout, Translucent, true, MaxColumns>(t, spans, count, pitch);
        else if (spans[0].level != 0)
            TestedRun<Layout, Translucent, false, MaxColumns>(t, spans, count, pitch);
        return;
    }
    PaintInBands(spans, count, [&](const LitSpan& s, int32_t from, int32_t to) {
        if (s.level == 32)
            TestedRows<Layout, Translucent, true>(t, s, RowsIn(s, from, to), pitch);
        else if (s.level != 0)
            TestedRows<Layout, Translucent, false>(t, s, RowsIn(s, from, to), pitch);
    });
}
