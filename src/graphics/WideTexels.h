#pragma once
// The 256-bit steps the wide fills share: gathering texels and lighting
// sixteen pixels. Only code that runs when WideVectors() is true calls them.

#include <immintrin.h>

#include <cstdint>

#include "graphics/ColourOps.h"

namespace wide {

using Vector = __m256i;

// The eight texels at `offsets`, each in the low half of its 32-bit lane.
// The gather reads the texel after each one too, so the texture needs a
// spare texel after its last (every sprite block and effect picture has).
__attribute__((target("avx2"))) inline Vector Gather(const uint16_t* texels, Vector offsets) {
    const Vector pairs = _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), offsets, 2);
    return _mm256_and_si256(pairs, _mm256_set1_epi32(0xFFFF));
}

// Two gathers' sixteen texels as sixteen 16-bit pixels in order.
__attribute__((target("avx2"))) inline Vector Pack(Vector low, Vector high) {
    // The pack works within 128-bit halves: its quarters are put back in order.
    return _mm256_permute4x64_epi64(_mm256_packus_epi32(low, high), 0xD8);
}

// Scale8 of ColourOps.h on sixteen pixels, the same steps in the same
// 16-bit lanes; each lane has its own level.
template <typename Layout>
__attribute__((target("avx2"))) inline Vector Scale16(Vector t, Vector level) {
    constexpr int RedShift = Layout::RedShift;
    const Vector green = _mm256_set1_epi16(static_cast<int16_t>(Layout::Green));
    const Vector blue = _mm256_set1_epi16(static_cast<int16_t>(Layout::RedBlue & 0x1F));
    const Vector r = _mm256_mullo_epi16(_mm256_srli_epi16(t, RedShift), level);
    const Vector g = _mm256_mullo_epi16(_mm256_and_si256(t, green), level);
    const Vector b = _mm256_mullo_epi16(_mm256_and_si256(t, blue), level);
    return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(_mm256_srli_epi16(r, 5), RedShift),
                                           _mm256_and_si256(_mm256_srli_epi16(g, 5), green)),
                           _mm256_srli_epi16(b, 5));
}

}  // namespace wide
