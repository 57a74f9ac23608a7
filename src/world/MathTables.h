#pragma once
// The trigonometric and slope tables every moving thing and the renderer
// read, built before main runs, and the per-level ray step tables.

#include <cstdint>

constexpr int32_t TrigEntries = 361;   // degrees 0..360
constexpr int32_t CosineOffset = 361;  // the cosine of a lies this far after its sine
constexpr int32_t TrigShift = 15;      // table values are scaled by 32768

// Sines of 0..360 degrees, then cosines of 0..360 degrees.
extern int32_t SinCosTable[2 * TrigEntries];
// Angle (0..45) whose tangent is slope / 100, for slopes 0..100.
extern int16_t SlopeAngleTable[101];

inline int32_t Sine(int32_t degree) { return SinCosTable[degree]; }
inline int32_t Cosine(int32_t degree) { return SinCosTable[CosineOffset + degree]; }

// Fills SinCosTable and SlopeAngleTable (runs during static initialisation).
void BuildTrigTables();

// Per degree 0..359, 16.16 steps of a ray: the larger component is exactly
// one cell side.
struct RayStepTables {
    int32_t x[360];
    int32_t z[360];
};
extern RayStepTables RayStepTable;

void BuildRayStepTable(int16_t cellSide);
