#include "graphics/OpaqueRunWide.h"

#include "graphics/WideVectors.h"

#ifdef ZT_WIDE_VECTORS

#include <algorithm>

#include "graphics/FillTarget.h"
#include "graphics/PixelCount.h"
#include "graphics/WideTexels.h"

// Every function here runs only when WideVectors() is true.
namespace {

using wide::Vector;

constexpr int32_t Lanes = 16;

// Sixteen neighbouring columns from `base` on, a lane each: the screen rows
// first .. end - 1 the lane paints (none for a lane without a column), the
// offset of its texture column in the texels, its texture row at row `top`
// and step, and its light level.
struct Window {
    alignas(32) int16_t first[Lanes] = {};
    alignas(32) int16_t end[Lanes] = {};
    alignas(32) int16_t level[Lanes] = {};
    alignas(32) int32_t column[Lanes] = {};
    alignas(32) uint32_t v[Lanes] = {};
    alignas(32) uint32_t dv[Lanes] = {};
    int32_t base = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t lanesUsed = 0;  // one past the last lane with a column
    int32_t pixels = 0;     // how many the lanes paint together
};

// Fills the window from spans[0] on with the spans that fall in it;
// returns how many it took.
int32_t TakeSpans(Window& w, const LitTexture& t, const LitSpan* spans, int32_t count, int32_t lastColumn) {
    w.base = std::min(spans[0].x, lastColumn - (Lanes - 1));
    w.top = MaxFrameRows;
    w.bottom = 0;
    bool used[Lanes] = {};
    int32_t taken = 0;
    for (; taken < count; ++taken) {
        const LitSpan& s = spans[taken];
        const int32_t lane = s.x - w.base;
        if (lane < 0 || lane >= Lanes || used[lane]) break;
        used[lane] = true;
        w.lanesUsed = std::max(w.lanesUsed, lane + 1);
        w.first[lane] = static_cast<int16_t>(s.top + s.rows.first);
        w.end[lane] = static_cast<int16_t>(s.top + s.rows.end);
        w.level[lane] = static_cast<int16_t>(s.level);
        w.column[lane] = static_cast<int32_t>(s.column - t.texels);
        w.dv[lane] = s.dv;
        if (w.first[lane] < w.end[lane]) {
            w.pixels += w.end[lane] - w.first[lane];
            w.top = std::min<int32_t>(w.top, w.first[lane]);
            w.bottom = std::max<int32_t>(w.bottom, w.end[lane]);
        }
    }
    // Texture rows at the window's top row: row k of a span reads row v + k dv.
    for (int32_t i = 0; i < taken; ++i) {
        const LitSpan& s = spans[i];
        w.v[s.x - w.base] = s.v + static_cast<uint32_t>(w.top - s.top) * s.dv;
    }
    return taken;
}

__attribute__((target("avx2"))) inline Vector Load(const void* p) {
    return _mm256_load_si256(static_cast<const Vector*>(p));
}

// A window whose columns all lie in its first eight lanes gathers only
// those lanes' texels.
template <typename Layout, int Bits, bool FirstEightOnly>
__attribute__((target("avx2"))) void PaintWindow(const uint16_t* texels, const Window& w) {
    constexpr int Down = 32 - Bits;
    const Vector first = Load(w.first), end = Load(w.end), level = Load(w.level);
    const Vector column0 = Load(w.column), column1 = Load(w.column + 8);
    const Vector dv0 = Load(w.dv), dv1 = Load(w.dv + 8);
    Vector v0 = Load(w.v), v1 = Load(w.v + 8);
    for (int32_t y = w.top; y < w.bottom; ++y) {
        const Vector row = _mm256_set1_epi16(static_cast<int16_t>(y));
        const Vector inside = _mm256_andnot_si256(_mm256_cmpgt_epi16(first, row), _mm256_cmpgt_epi16(end, row));
        const Vector low = wide::Gather(texels, _mm256_add_epi32(column0, _mm256_srli_epi32(v0, Down)));
        Vector high = _mm256_setzero_si256();
        if constexpr (!FirstEightOnly) {
            high = wide::Gather(texels, _mm256_add_epi32(column1, _mm256_srli_epi32(v1, Down)));
            v1 = _mm256_add_epi32(v1, dv1);
        }
        v0 = _mm256_add_epi32(v0, dv0);
        // Level 32 leaves a texel as it is and level 0 makes it black.
        const Vector lit = wide::Scale16<Layout>(wide::Pack(low, high), level);
        auto* pixel = reinterpret_cast<Vector*>(FramePixel(w.base, y));
        _mm256_storeu_si256(pixel, _mm256_blendv_epi8(_mm256_loadu_si256(pixel), lit, inside));
    }
}

template <typename Layout, int Bits>
void PaintWindow(const uint16_t* texels, const Window& w) {
    if (w.lanesUsed <= 8)
        PaintWindow<Layout, Bits, true>(texels, w);
    else
        PaintWindow<Layout, Bits, false>(texels, w);
}

template <typename Layout>
void PaintWindow(const LitTexture& t, const Window& w) {
    if (t.squareBits == 6)
        PaintWindow<Layout, 6>(t.texels, w);
    else if (t.squareBits == 7)
        PaintWindow<Layout, 7>(t.texels, w);
    else
        PaintWindow<Layout, 8>(t.texels, w);
}

}  // namespace

template <typename Layout>
int32_t PaintOpaqueRunWide(const LitTexture& t, const LitSpan* spans, int32_t count, int32_t lastColumn) {
    if (lastColumn < Lanes - 1) return 0;
    int32_t painted = 0;
    while (painted < count) {
        Window w;
        const int32_t taken = TakeSpans(w, t, spans + painted, count - painted, lastColumn);
        if (taken == 0) break;
        PaintWindow<Layout>(t, w);
        pixelsWritten += w.pixels;
        painted += taken;
    }
    return painted;
}

template int32_t PaintOpaqueRunWide<Layout555>(const LitTexture&, const LitSpan*, int32_t, int32_t);
template int32_t PaintOpaqueRunWide<Layout565>(const LitTexture&, const LitSpan*, int32_t, int32_t);

#endif  // ZT_WIDE_VECTORS
