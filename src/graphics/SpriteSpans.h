#pragma once
// Keyed and translucent sprites of the view: column spans tested against
// and written to the depth buffer, painted band by band, or row by row
// across a run of columns when the sprite stands upright.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "graphics/ColumnRun.h"
#include "graphics/FillTarget.h"
#include "graphics/LitSpan.h"

namespace litspan {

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
template <typename Layout, bool Translucent, bool FullLight>
void TestedRun(const LitTexture& t, const LitSpan* spans, int32_t n, ptrdiff_t pitch) {
    const LitSpan& s = spans[0];
    if (s.rows.first >= s.rows.end) return;
    const TexelOver<Layout, Translucent, FullLight> over{static_cast<uint32_t>(s.level)};
    const auto width = static_cast<uint32_t>(t.width);
    const uint16_t* columns[RunColumns];
    uint16_t depths[RunColumns];
    for (int32_t i = 0; i < n; ++i) columns[i] = spans[i].column, depths[i] = spans[i].depth;
    TestedCursor at(s, s.rows);
    ByDepth(s.rows, [&](auto rowCount) {
        const auto [row, nextRow] = at.rowOffsets<rowCount>(s.dv, width);
        for (int32_t i = 0; i < n; ++i)
            PairOver<rowCount>(over, at.depth + i, depths[i], at.pixel + i, pitch, columns[i][row],
                               columns[i][nextRow]);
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

// A run of keyed or translucent sprite columns: row by row across the run
// when its columns share their rows (see TestedRun), else band by band;
// nothing at level 0.
template <typename Layout, bool Translucent>
void PaintTestedRun(const LitTexture& t, const LitSpan* spans, int32_t count, ptrdiff_t pitch) {
    using namespace litspan;
    if (SameRows(spans, count)) {
        if (spans[0].level == 32)
            TestedRun<Layout, Translucent, true>(t, spans, count, pitch);
        else if (spans[0].level != 0)
            TestedRun<Layout, Translucent, false>(t, spans, count, pitch);
        return;
    }
    PaintInBands(spans, count, [&](const LitSpan& s, int32_t from, int32_t to) {
        if (s.level == 32)
            TestedRows<Layout, Translucent, true>(t, s, RowsIn(s, from, to), pitch);
        else if (s.level != 0)
            TestedRows<Layout, Translucent, false>(t, s, RowsIn(s, from, to), pitch);
    });
}
