/*
 * Keeps angles in whole degrees and turns a vector into its direction by slope-table lookup, one
 * octant at a time.
 */
#include "world/Angles.h"

#include <cstdlib>

#include "world/MathTables.h"

Angle NormaliseAngle(int32_t value) {
    // Only the low 16 bits count: 65896 wraps to 360, then 0; -370 becomes 350.
    int16_t angle = static_cast<int16_t>(value);
    while (angle >= 360) angle = static_cast<int16_t>(angle - 360);
    while (angle < 0) angle = static_cast<int16_t>(angle + 360);
    return angle;
}

Angle NormaliseAngle(Angle& angle, int32_t value) {
    angle = NormaliseAngle(value);
    return angle;
}

Angle AngleOfVector(int32_t a, int32_t b) {
    // Wide magnitudes: the slope index stays within 0..100 for any input.
    int64_t magnitudeA = std::llabs(a);
    int64_t magnitudeB = std::llabs(b);
    // The smaller magnitude over the larger, times 100, indexes the table: (10, -5) gives index
    // 50, and a > 0, b < 0 gives 360 - t.
    if (magnitudeB < magnitudeA) {
        int32_t t = SlopeAngleTable[magnitudeB * 100 / magnitudeA];
        if (a > 0) return static_cast<Angle>(b >= 0 ? t : 360 - t);
        return static_cast<Angle>(b >= 0 ? 180 - t : 180 + t);
    }
    if (magnitudeB == 0) return 0;
    int32_t t = SlopeAngleTable[magnitudeA * 100 / magnitudeB];
    if (a >= 0) return static_cast<Angle>(b > 0 ? 90 - t : 270 + t);
    return static_cast<Angle>(b > 0 ? 90 + t : 270 - t);
}
