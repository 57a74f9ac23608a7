#pragma once
// The texture of one floor or ceiling row: the texel coordinates step
// linearly along the row and wrap in a square texture 64, 128 or 256 wide.

#include <cstdint>
#include <cstring>

#include "graphics/ColourOps.h"

struct FloorTexture {
    const uint16_t *texels;
    int32_t bits;  // 6, 7 or 8 when the texture (64, 128 or 256 wide) is painted,
                   // else 0
};

// The texture of a row of `count` pixels, u and v (16.16) stepping by du and
// dv: texel ((v >> 16) mod S) x S + ((u >> 16) mod S) for a texture S =
// 2^Bits wide. u and v are taken shifted left by 16 - Bits: (x >> 16) mod S
// is then the top Bits of the shifted x, and the shifted steps wrap the
// same way. The texel offsets of a group of pixels are worked out first,
// then the pixels: the offsets do not depend on each other, and the
// compiler works them out side by side.
template <typename Layout, bool FullLight, int Bits>
void TextureRow(const uint16_t *texels, uint16_t *pixel, int32_t count, uint32_t u, uint32_t v, uint32_t du,
                uint32_t dv, uint32_t level) {
    constexpr int Up = 16 - Bits, Down = 32 - Bits;
    constexpr int32_t Group = 8;
    const auto offset = [](uint32_t us, uint32_t vs) { return (vs >> Down) << Bits | (us >> Down); };
    const auto lit = [level](uint16_t texel) { return FullLight ? texel : Scale<Layout>(texel, level); };
    u <<= Up, v <<= Up, du <<= Up, dv <<= Up;
    uint32_t us[Group], vs[Group], at[Group];
    for (int32_t i = 0; i < Group; ++i) {
        us[i] = u + static_cast<uint32_t>(i) * du;
        vs[i] = v + static_cast<uint32_t>(i) * dv;
    }
    int32_t k = 0;
    for (; k + Group <= count; k += Group, pixel += Group) {
        for (int32_t i = 0; i < Group; ++i) {
            at[i] = offset(us[i], vs[i]);
            us[i] += Group * du;
            vs[i] += Group * dv;
        }
        if constexpr (FullLight) {
#pragma GCC unroll 8
            for (int32_t i = 0; i < Group; ++i) pixel[i] = texels[at[i]];
        } else {
            const Pixels8 group = {texels[at[0]], texels[at[1]], texels[at[2]], texels[at[3]],
                                   texels[at[4]], texels[at[5]], texels[at[6]], texels[at[7]]};
            const Pixels8 scaled = Scale8<Layout>(group, static_cast<uint16_t>(level));
            std::memcpy(pixel, &scaled, sizeof scaled);
        }
    }
    for (int32_t i = 0; k < count; ++k, ++i) pixel[i] = lit(texels[offset(us[i], vs[i])]);
}

template <typename Layout, bool FullLight>
void TextureRow(const FloorTexture &t, uint16_t *pixel, int32_t count, uint32_t u, uint32_t v, uint32_t du, uint32_t dv,
                uint32_t level) {
    if (t.bits == 6)
        TextureRow<Layout, FullLight, 6>(t.texels, pixel, count, u, v, du, dv, level);
    else if (t.bits == 7)
        TextureRow<Layout, FullLight, 7>(t.texels, pixel, count, u, v, du, dv, level);
    else
        TextureRow<Layout, FullLight, 8>(t.texels, pixel, count, u, v, du, dv, level);
}
