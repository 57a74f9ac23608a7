#pragma once
// Placing things between two logic steps: a fraction of the way from the
// earlier step's value to the later one's, in 16-bit fixed point. 0 gives
// the earlier value, FractionOne the later one, exactly.

#include <cstdint>

constexpr int32_t FractionBits = 16;
constexpr int32_t FractionOne = 1 << FractionBits;

// The share of `span` milliseconds that `elapsed` is, within 0..FractionOne.
int32_t FractionOf(int64_t elapsed, int64_t span);

// From a to b, rounded to the nearest whole unit.
int32_t Lerp(int32_t a, int32_t b, int32_t fraction);

// From heading a to heading b (degrees) the shorter way round, in 0..359;
// half a turn apart, the way a left turn goes.
int16_t LerpHeading(int16_t a, int16_t b, int32_t fraction);
