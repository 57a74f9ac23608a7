#pragma once
// The 256-bit steps the wide fills share: stepping eight lanes, gathering
// texels and lighting sixteen pixels. Only code that runs when WideVectors() is true calls them.

#include <immintrin.h>

#include <cstdint>

#include "graphics/ColourOps.h"

namespace wide {

using Vector = __m256i;

__attribute__((target("avx2"))) inline Vector Broadcast(int32_t n) { return _mm256_set1_epi32(n); }

// first + k step in each lane, in 32-bit wrapping arithmetic.
__attribute__((target("avx2"))) inline Vector Stepped(int32_t first, Vector k, int32_t step) {
    return _mm256_add_epi32(Broadcast(first), _mm256_mullo_epi32(k, Broadcast(step)));
}

// The lanes' own numbers, 0 .. 7.
__attribute__((target("avx2"))) inline Vector LaneNumbers() { return _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7); }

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

// Scale of ColourOps.h on sixteen pixels at levels 0 .. 31, each lane
// with its own level L. One high-half multiply by L << 11 (which fits in 16
// bits below level 32) scales a field f at bit p of the masked pixel to
// f L 2^(p - 5): floor(f L / 32) at bit p, and the rest of the product
// below p, where the mask drops it. Red and blue go in one multiply: red's
// product is a whole multiple of 2^16 before the shift and cannot carry
// into blue, and both stay within 16 bits (63 x 31 x 32 at most for red).
template <typename Layout>
__attribute__((target("avx2"))) inline Vector ScaleBelowFull16(Vector t, Vector level) {
    const Vector multiplier = _mm256_slli_epi16(level, 11);
    const Vector redBlue = _mm256_set1_epi16(static_cast<int16_t>(Layout::RedBlue));
    const Vector green = _mm256_set1_epi16(static_cast<int16_t>(Layout::Green));
    const Vector rb = _mm256_and_si256(_mm256_mulhi_epu16(_mm256_and_si256(t, redBlue), multiplier), redBlue);
    const Vector g = _mm256_and_si256(_mm256_mulhi_epu16(_mm256_and_si256(t, green), multiplier), green);
    return _mm256_or_si256(rb, g);
}

// The same at levels 0 .. 32: level 32 leaves a pixel as it is.
template <typename Layout>
__attribute__((target("avx2"))) inline Vector Scale16(Vector t, Vector level) {
    const Vector full = _mm256_cmpeq_epi16(level, _mm256_set1_epi16(32));
    return _mm256_blendv_epi8(ScaleBelowFull16<Layout>(t, level), t, full);
}

}  // namespace wide
