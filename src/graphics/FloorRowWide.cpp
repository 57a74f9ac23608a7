#include "graphics/FloorRowWide.h"

#include "graphics/WideTexels.h"

// Every function here runs only when WideVectors() is true.
namespace {

using wide::Vector;

// The texel offsets of eight pixels, u and v shifted left by 16 - Bits:
// the top Bits of v times the width plus the top Bits of u.
template <int Bits>
__attribute__((target("avx2"))) inline Vector Offsets(Vector u, Vector v) {
    constexpr int Down = 32 - Bits;
    return _mm256_or_si256(_mm256_slli_epi32(_mm256_srli_epi32(v, Down), Bits), _mm256_srli_epi32(u, Down));
}

// The sixteen pixels from pixel k of the row on.
template <typename Layout, bool FullLight, int Bits>
__attribute__((target("avx2"))) inline void Sixteen(const uint16_t* texels, uint16_t* pixel, uint32_t u, uint32_t v,
                                                    uint32_t du, uint32_t dv, Vector level) {
    const Vector first = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const Vector u0 = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(u)),
                                       _mm256_mullo_epi32(first, _mm256_set1_epi32(static_cast<int32_t>(du))));
    const Vector v0 = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(v)),
                                       _mm256_mullo_epi32(first, _mm256_set1_epi32(static_cast<int32_t>(dv))));
    const Vector u1 = _mm256_add_epi32(u0, _mm256_set1_epi32(static_cast<int32_t>(8 * du)));
    const Vector v1 = _mm256_add_epi32(v0, _mm256_set1_epi32(static_cast<int32_t>(8 * dv)));
    Vector group = wide::Pack(wide::Gather(texels, Offsets<Bits>(u0, v0)), wide::Gather(texels, Offsets<Bits>(u1, v1)));
    if constexpr (!FullLight) group = wide::ScaleBelowFull16<Layout>(group, level);
    _mm256_storeu_si256(reinterpret_cast<Vector*>(pixel), group);
}

// Rows of sixteen pixels or more end with sixteen pixels that overlap the
// ones before them (an overlapped pixel is written twice with the same
// value); shorter rows go pixel by pixel.
template <typename Layout, bool FullLight, int Bits>
__attribute__((target("avx2"))) void Row(const uint16_t* texels, uint16_t* pixel, int32_t count, uint32_t u, uint32_t v,
                                         uint32_t du, uint32_t dv, uint32_t level) {
    constexpr int Up = 16 - Bits, Down = 32 - Bits;
    u <<= Up, v <<= Up, du <<= Up, dv <<= Up;
    if (count < 16) {
        for (int32_t k = 0; k < count; ++k, u += du, v += dv) {
            const uint16_t texel = texels[(v >> Down) << Bits | (u >> Down)];
            pixel[k] = FullLight ? texel : Scale<Layout>(texel, level);
        }
        return;
    }
    const Vector levels = _mm256_set1_epi16(static_cast<int16_t>(level));
    for (int32_t k = 0;; k += 16) {
        if (k > count - 16) k = count - 16;
        const auto step = static_cast<uint32_t>(k);
        Sixteen<Layout, FullLight, Bits>(texels, pixel + k, u + step * du, v + step * dv, du, dv, levels);
        if (k == count - 16) return;
    }
}

}  // namespace

template <typename Layout, bool FullLight>
void TextureRowWide(const uint16_t* texels, int32_t bits, uint16_t* pixel, int32_t count, uint32_t u, uint32_t v,
                    uint32_t du, uint32_t dv, uint32_t level) {
    if (bits == 6)
        Row<Layout, FullLight, 6>(texels, pixel, count, u, v, du, dv, level);
    else if (bits == 7)
        Row<Layout, FullLight, 7>(texels, pixel, count, u, v, du, dv, level);
    else
        Row<Layout, FullLight, 8>(texels, pixel, count, u, v, du, dv, level);
}

template void TextureRowWide<Layout555, true>(const uint16_t*, int32_t, uint16_t*, int32_t, uint32_t, uint32_t,
                                              uint32_t, uint32_t, uint32_t);
template void TextureRowWide<Layout555, false>(const uint16_t*, int32_t, uint16_t*, int32_t, uint32_t, uint32_t,
                                               uint32_t, uint32_t, uint32_t);
template void TextureRowWide<Layout565, true>(const uint16_t*, int32_t, uint16_t*, int32_t, uint32_t, uint32_t,
                                              uint32_t, uint32_t, uint32_t);
template void TextureRowWide<Layout565, false>(const uint16_t*, int32_t, uint16_t*, int32_t, uint32_t, uint32_t,
                                               uint32_t, uint32_t, uint32_t);
