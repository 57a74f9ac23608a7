#include "graphics/FloorEdgeRows.h"

#ifdef ZT_WIDE_VECTORS

#include "graphics/WideTexels.h"

// Every function here runs only when WideVectors() is true. The steps are
// those of RecordEdgeRowsNarrow on eight rows side by side; the divisions
// are exact as PairDivision.h explains.
namespace {

using wide::Broadcast;
using wide::Stepped;
using wide::Vector;

// n / d in four lanes, truncated (d never 0).
__attribute__((target("avx2"))) inline __m128i Quotients(__m128i n, __m128i d) {
    return _mm256_cvttpd_epi32(_mm256_div_pd(_mm256_cvtepi32_pd(n), _mm256_cvtepi32_pd(d)));
}

// The same in eight lanes.
__attribute__((target("avx2"))) inline Vector Quotients(Vector n, Vector d) {
    const __m128i low = Quotients(_mm256_castsi256_si128(n), _mm256_castsi256_si128(d));
    const __m128i high = Quotients(_mm256_extracti128_si256(n, 1), _mm256_extracti128_si256(d, 1));
    return _mm256_set_m128i(high, low);
}

// (B column + A) / r + C held to 0 .. W1.
__attribute__((target("avx2"))) inline Vector Texel(int32_t B, Vector column, int32_t A, Vector r, int32_t C,
                                                    int32_t W1) {
    const Vector q = Quotients(_mm256_add_epi32(_mm256_mullo_epi32(Broadcast(B), column), Broadcast(A)), r);
    return _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(q, Broadcast(C)), _mm256_setzero_si256()),
                            Broadcast(W1));
}

__attribute__((target("avx2"))) inline void Store(int32_t* to, Vector v) {
    _mm256_storeu_si256(reinterpret_cast<Vector*>(to), v);
}

// Rows k0 .. k0 + 7 of the run into entries from `at` + k0 on.
__attribute__((target("avx2"))) void Eight(const FloorMapping& m, const EdgeRun& run, int32_t k0, EdgeRows& rows,
                                           int32_t at) {
    const Vector k = _mm256_add_epi32(Broadcast(k0), wide::LaneNumbers());
    Vector r = Stepped(run.ra, k, run.rowStep);
    r = _mm256_blendv_epi8(r, Broadcast(1), _mm256_cmpeq_epi32(r, _mm256_setzero_si256()));
    const Vector column = _mm256_srai_epi32(Stepped(run.sxa, k, run.dsx), 15);
    const int32_t i = at + k0;
    Store(rows.x + i, _mm256_srai_epi32(_mm256_slli_epi32(_mm256_add_epi32(column, Broadcast(m.centre)), 16), 16));
    Store(rows.u + i, Texel(m.B, column, m.A, r, m.C, m.W1));
    Store(rows.v + i, Texel(m.E, column, m.D, r, m.F, m.W1));
    Store(rows.depth + i, _mm256_srai_epi32(Stepped(run.z, k, run.dz), 16));
}

}  // namespace

// Shorter runs are recorded as eight rows where the entries exist (the
// rows past the run go into entries the run leaves to the next one);
// longer runs end with eight rows that overlap the ones before them (an
// overlapped entry is written twice with the same value).
void RecordEdgeRowsWide(const FloorMapping& m, const EdgeRun& run, int32_t count, EdgeRows& rows, int32_t at) {
    if (count <= 0) return;
    if (count < 8) {
        if (at + 8 > MaxFloorRows) return RecordEdgeRowsNarrow(m, run, count, rows, at);
        return Eight(m, run, 0, rows, at);
    }
    for (int32_t k = 0;; k += 8) {
        if (k > count - 8) k = count - 8;
        Eight(m, run, k, rows, at);
        if (k == count - 8) return;
    }
}

#endif  // ZT_WIDE_VECTORS
