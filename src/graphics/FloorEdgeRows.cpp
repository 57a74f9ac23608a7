/*
 * Records an edge's rows one at a time, each row's two texel coordinates coming from one paired
 * division by the row's distance from the horizon.
 */
#include "graphics/FloorEdgeRows.h"

#include <algorithm>

#include "graphics/PairDivision.h"

void RecordEdgeRowsNarrow(const FloorMapping& m, const EdgeRun& run, int32_t count, EdgeRows& rows, int32_t at) {
    int32_t sx = run.sxa, z = run.z;
    for (int32_t k = 0, i = at; k < count; ++k, ++i, sx += run.dsx, z += run.dz) {
        const int32_t r = run.ra + k * run.rowStep, column = sx >> 15;
        // A row 0 is divided as row 1, so the horizon row never divides by zero.
        const QuotientPair q = DividePair(m.B * column + m.A, m.E * column + m.D, r == 0 ? 1 : r);
        rows.x[i] = static_cast<int16_t>(column + m.centre);
        rows.u[i] = std::clamp(q.first + m.C, 0, m.W1);
        rows.v[i] = std::clamp(q.second + m.F, 0, m.W1);
        rows.depth[i] = z >> 16;
    }
}
