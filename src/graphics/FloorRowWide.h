#pragma once
// The floor row of FloorRow.h sixteen pixels at a time on processors with
// AVX2 (see WideVectors.h): the sixteen texels are gathered by two 32-bit
// gathers, so the texture must have one spare texel after its last (every
// sprite block and effect picture has). Rows not fully lit come at
// levels 0 .. 31 (a fully lit row takes FullLight).

#include <cstdint>

template <typename Layout, bool FullLight>
void TextureRowWide(const uint16_t* texels, int32_t bits, uint16_t* pixel, int32_t count, uint32_t u, uint32_t v,
                    uint32_t du, uint32_t dv, uint32_t level);
