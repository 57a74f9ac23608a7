#pragma once
// The texture of one floor or ceiling row: the texel coordinates step
// linearly along the row and wrap in a square texture 64, 128 or 256 wide.
// With AVX2 the row goes sixteen pixels at a time (FloorRowWide.h).

#include <cstdint>
#include <cstring>

#include "graphics/ColourOps.h"
#include "graphics/FloorRowWide.h"
#include "graphics/WideVectors.h"

struct FloorTexture {
    const uint16_t* texels;  // with one spare texel after the last (see FloorRowWide.h)
    int32_t bits;  // 6, 7 or 8 when the texture (64, 128 or 256 wide) is painted,
                   // else 0
};

// The texture of a row of `count` pixels, u and v (16.16) stepping by du and
// dv: texel ((v >> 16) mod S) x S + ((u >> 16) mod S) for a texture S =
// 2^Bits wide. u and v are taken shifted left by 16 - Bits: (x >> 16) mod S
// is then the top Bits of the shifted x, and the shifted steps wrap the
// same way. Eight pixels go together: their texture coordinates step side
// by side in two vectors of four; their texel offsets (below 2^16) are
// packed into one vector of eight 16-bit lanes (the low half of each
// 32-bit lane), read out from there, and the eight texels lit together.
template <typename Layout, bool FullLight, int Bits>
void TextureRow(const uint16_t* texels, uint16_t* pixel, int32_t count, uint32_t u, uint32_t v, uint32_t du,
                uint32_t dv, uint32_t level) {
    using Lanes = uint32_t __attribute__((vector_size(16)));
    constexpr int Up = 16 - Bits, Down = 32 - Bits;
    u <<= Up, v <<= Up, du <<= Up, dv <<= Up;
    const Lanes first = {0, 1, 2, 3};
    Lanes u0 = u + first * du, v0 = v + first * dv;
    Lanes u1 = u0 + 4 * du, v1 = v0 + 4 * dv;
    int32_t k = 0;
    for (; k + 8 <= count; k += 8, pixel += 8) {
        const Lanes a0 = (v0 >> Down) << Bits | (u0 >> Down), a1 = (v1 >> Down) << Bits | (u1 >> Down);
        u0 += 8 * du, v0 += 8 * dv, u1 += 8 * du, v1 += 8 * dv;
        const Pixels8 a = __builtin_shufflevector(reinterpret_cast<Pixels8>(a0), reinterpret_cast<Pixels8>(a1), 0, 2, 4,
                                                  6, 8, 10, 12, 14);
        Pixels8 group = {texels[a[0]], texels[a[1]], texels[a[2]], texels[a[3]],
                         texels[a[4]], texels[a[5]], texels[a[6]], texels[a[7]]};
        if constexpr (!FullLight) group = Scale8<Layout>(group, static_cast<uint16_t>(level));
        std::memcpy(pixel, &group, sizeof group);
    }
    for (int32_t i = 0; k < count; ++k, ++i) {
        const uint32_t us = i < 4 ? u0[i] : u1[i - 4], vs = i < 4 ? v0[i] : v1[i - 4];
        const uint16_t texel = texels[(vs >> Down) << Bits | (us >> Down)];
        pixel[i] = FullLight ? texel : Scale<Layout>(texel, level);
    }
}

template <typename Layout, bool FullLight>
void TextureRow(const FloorTexture& t, uint16_t* pixel, int32_t count, uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
                uint32_t level) {
#ifdef ZT_WIDE_VECTORS
    if (WideVectors()) return TextureRowWide<Layout, FullLight>(t.texels, t.bits, pixel, count, u, v, du, dv, level);
#endif
    if (t.bits == 6)
        TextureRow<Layout, FullLight, 6>(t.texels, pixel, count, u, v, du, dv, level);
    else if (t.bits == 7)
        TextureRow<Layout, FullLight, 7>(t.texels, pixel, count, u, v, du, dv, level);
    else
        TextureRow<Layout, FullLight, 8>(t.texels, pixel, count, u, v, du, dv, level);
}
