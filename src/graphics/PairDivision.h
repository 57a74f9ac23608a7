#pragma once
// Two integer divisions by one divisor. With SSE2 they are one
// double-precision vector division: every 32-bit integer is exact as a
// double, and the rounded double quotient q of a / d lies within
// |q| 2^-53 < 2^-22 / |d| of the true one, while a true quotient that is
// not whole lies at least 1 / |d| from every whole number, so the
// truncation never crosses one. Either way the quotients are those of
// C++'s `/` (truncated), and the one quotient outside 32 bits,
// INT32_MIN / -1, comes out as INT32_MIN instead of stopping the program.

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstdint>

struct QuotientPair {
    int32_t first, second;
};

// a / d and b / d; d must not be 0.
inline QuotientPair DividePair(int32_t a, int32_t b, int32_t d) {
#ifdef __SSE2__
    const __m128d q = _mm_div_pd(_mm_cvtepi32_pd(_mm_setr_epi32(a, b, 0, 0)), _mm_set1_pd(d));
    const __m128i whole = _mm_cvttpd_epi32(q);
    return QuotientPair{_mm_cvtsi128_si32(whole), _mm_cvtsi128_si32(_mm_srli_si128(whole, 4))};
#else
    return QuotientPair{static_cast<int32_t>(int64_t{a} / d), static_cast<int32_t>(int64_t{b} / d)};
#endif
}
