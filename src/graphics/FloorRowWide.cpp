#include "graphics/FloorRowWide.h"

#include "graphics/WideVectors.h"

#ifdef ZT_WIDE_VECTORS

#include "graphics/FloorRow.h"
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

// u + k du in each lane (texture coordinates wrap).
__attribute__((target("avx2"))) inline Vector Along(uint32_t u, Vector k, uint32_t du) {
    return wide::Stepped(static_cast<int32_t>(u), k, static_cast<int32_t>(du));
}

// `Pixels` (8 or 16) pixels from `pixel` on, the first at texture position
// (u, v).
template <typename Layout, bool FullLight, int Bits, int Pixels>
__attribute__((target("avx2"))) inline void Group(const uint16_t* texels, uint16_t* pixel, uint32_t u, uint32_t v,
                                                  uint32_t du, uint32_t dv, Vector level) {
    const Vector lanes = wide::LaneNumbers();
    const Vector u0 = Along(u, lanes, du), v0 = Along(v, lanes, dv);
    Vector high = _mm256_setzero_si256();
    if constexpr (Pixels == 16) {
        const Vector lanes8 = _mm256_add_epi32(lanes, wide::Broadcast(8));
        high = wide::Gather(texels, Offsets<Bits>(Along(u, lanes8, du), Along(v, lanes8, dv)));
    }
    Vector group = wide::Pack(wide::Gather(texels, Offsets<Bits>(u0, v0)), high);
    if constexpr (!FullLight) group = wide::ScaleBelowFull16<Layout>(group, level);
    if constexpr (Pixels == 16)
        _mm256_storeu_si256(reinterpret_cast<Vector*>(pixel), group);
    else
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm256_castsi256_si128(group));
}

// Pixels of the row from pixel k on, as a group.
template <typename Layout, bool FullLight, int Bits, int Pixels>
__attribute__((target("avx2"))) inline void GroupAt(const uint16_t* texels, uint16_t* pixel, int32_t k, uint32_t u,
                                                    uint32_t v, uint32_t du, uint32_t dv, Vector level) {
    const auto steps = static_cast<uint32_t>(k);
    Group<Layout, FullLight, Bits, Pixels>(texels, pixel + k, u + steps * du, v + steps * dv, du, dv, level);
}

// Sixteen pixels at a time; what is left is one more group of sixteen or
// eight that ends at the row's end, overlapping the pixels before it (an
// overlapped pixel is written twice with the same value). Rows shorter than
// eight pixels take the 128-bit row.
template <typename Layout, bool FullLight, int Bits>
__attribute__((target("avx2"))) void Row(const uint16_t* texels, uint16_t* pixel, int32_t count, uint32_t u, uint32_t v,
                                         uint32_t du, uint32_t dv, uint32_t level) {
    if (count < 8) return TextureRow<Layout, FullLight, Bits>(texels, pixel, count, u, v, du, dv, level);
    constexpr int Up = 16 - Bits;
    u <<= Up, v <<= Up, du <<= Up, dv <<= Up;
    const Vector levels = _mm256_set1_epi16(static_cast<int16_t>(level));
    int32_t k = 0;
    for (; k + 16 <= count; k += 16) GroupAt<Layout, FullLight, Bits, 16>(texels, pixel, k, u, v, du, dv, levels);
    const int32_t rest = count - k;
    if (rest > 8 && count >= 16) {
        GroupAt<Layout, FullLight, Bits, 16>(texels, pixel, count - 16, u, v, du, dv, levels);
        return;
    }
    if (rest > 8) GroupAt<Layout, FullLight, Bits, 8>(texels, pixel, k, u, v, du, dv, levels);
    if (rest > 0) GroupAt<Layout, FullLight, Bits, 8>(texels, pixel, count - 8, u, v, du, dv, levels);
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

#endif  // ZT_WIDE_VECTORS
