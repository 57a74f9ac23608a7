#pragma once
// Walls and doors of the view: opaque column spans painted band by band,
// textured at the column's light level or black at level 0 (with AVX2,
// square textures go sixteen columns to a row instead: OpaqueRunWide.h).
// Their depths are OpaqueDepths' work.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "graphics/ColumnRun.h"
#include "graphics/FillTarget.h"
#include "graphics/LitSpan.h"
#include "graphics/OpaqueRunWide.h"
#include "graphics/PixelCount.h"
#include "graphics/StridedSteps.h"
#include "graphics/WideVectors.h"

namespace litspan {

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

// Walls and doors, band by band.
template <typename Layout, int Bits>
void OpaqueBands(const LitTexture& t, const LitSpan* spans, int32_t count, ptrdiff_t pitch) {
    PaintInBands(spans, count, [&](const LitSpan& s, int32_t from, int32_t to) {
        const RowRange rows = RowsIn(s, from, to);
        pixelsWritten += std::max(rows.end - rows.first, 0);
        if (s.level == 0)
            PaintRows(s, rows, pitch, [](uint16_t* pixel, uint32_t) { *pixel = 0; });
        else if (s.level == 32)
            TexturedRows<Layout, true, Bits>(t, s, rows, pitch);
        else
            TexturedRows<Layout, false, Bits>(t, s, rows, pitch);
    });
}

}  // namespace litspan

// A run of wall or door columns, none right of lastColumn.
template <typename Layout>
void PaintOpaqueRun(const LitTexture& t, const LitSpan* spans, int32_t count, ptrdiff_t pitch,
                    [[maybe_unused]] int32_t lastColumn) {
    using namespace litspan;
#ifdef ZT_WIDE_VECTORS
    if (WideVectors() && t.squareBits != 0) {
        const int32_t painted = PaintOpaqueRunWide<Layout>(t, spans, count, lastColumn);
        spans += painted;
        count -= painted;
        if (count == 0) return;
    }
#endif
    switch (t.squareBits) {
        case 6:
            return OpaqueBands<Layout, 6>(t, spans, count, pitch);
        case 7:
            return OpaqueBands<Layout, 7>(t, spans, count, pitch);
        case 8:
            return OpaqueBands<Layout, 8>(t, spans, count, pitch);
        default:
            return OpaqueBands<Layout, 0>(t, spans, count, pitch);
    }
}
