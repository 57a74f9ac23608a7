/*
 * Fixed-point helpers for placing values between two logic steps.
 */
#include "render/Interpolation.h"

#include <algorithm>

#include "world/Angles.h"

int32_t FractionOf(int64_t elapsed, int64_t span) {
    // A zero or negative span counts as the later step reached.
    if (span <= 0) return FractionOne;
    return static_cast<int32_t>(std::clamp<int64_t>(elapsed * FractionOne / span, 0, FractionOne));
}

int32_t Lerp(int32_t a, int32_t b, int32_t fraction) {
    const int64_t change = int64_t{b} - a;
    // Adding half before the shift rounds to the nearest unit: Lerp(0, 3, 32768) = (98304 + 32768)
    // >> 16 = 2.
    return static_cast<int32_t>(a + ((change * fraction + FractionOne / 2) >> FractionBits));
}

int16_t LerpHeading(int16_t a, int16_t b, int32_t fraction) {
    int32_t turn = NormaliseAngle(b - a);  // 0..359, counted leftward
    if (turn > 180) turn -= 360;
    return NormaliseAngle(a + Lerp(0, turn, fraction));
}
