#pragma once
// The rows of one edge of a floor or ceiling outline: for every row the
// edge crosses, its screen column, the texel there and its depth. The
// floor fill records both edges' rows and draws each row between them.

#include <cstdint>

#include "graphics/WideVectors.h"

// A floor or ceiling covers at most this many rows.
constexpr int32_t MaxFloorRows = 768;

// The plane's texture at screen column sx (from the centre column) of row r
// (from the horizon, never 0): u = (B sx + A) / r + C and
// v = (E sx + D) / r + F, each held to 0 .. W1; the row's screen column is
// sx + centre, kept to 16 bits.
struct FloorMapping {
    int32_t A, B, C, D, E, F;
    int32_t W1;
    int32_t centre;
};

// An edge's k-th row: row ra + k rowStep (a row 0 counts as 1), column
// (sxa + k dsx) >> 15 and depth (z + k dz) >> 16, all in 32-bit wrapping
// arithmetic.
struct EdgeRun {
    int32_t ra, rowStep;
    int32_t sxa, dsx;
    int32_t z, dz;
};

struct EdgeRows {
    int32_t x[MaxFloorRows];  // screen column
    int32_t u[MaxFloorRows];  // texel column
    int32_t v[MaxFloorRows];  // texel row
    int32_t depth[MaxFloorRows];
};

// Rows k = 0 .. count - 1 of the run into entries at .. at + count - 1
// (at + count <= MaxFloorRows), one row at a time or, with AVX2, eight.
// The entries after them, up to entry at + 7, may change too.
void RecordEdgeRowsNarrow(const FloorMapping& m, const EdgeRun& run, int32_t count, EdgeRows& rows, int32_t at);
void RecordEdgeRowsWide(const FloorMapping& m, const EdgeRun& run, int32_t count, EdgeRows& rows, int32_t at);

inline void RecordEdgeRows(const FloorMapping& m, const EdgeRun& run, int32_t count, EdgeRows& rows, int32_t at) {
#ifdef ZT_WIDE_VECTORS
    if (WideVectors()) return RecordEdgeRowsWide(m, run, count, rows, at);
#endif
    RecordEdgeRowsNarrow(m, run, count, rows, at);
}
