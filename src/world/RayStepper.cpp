/*
 * Walks a ray from a start point by the step table entry of its degree, so BuildRayStepTable must
 * have run for the level's cell side first.
 */
#include "world/RayStepper.h"

#include "world/MathTables.h"

void RayStepper::Start(int32_t fromX, int32_t fromZ, int32_t rayDegree) {
    degree = rayDegree;
    stepX = RayStepTable.x[degree];
    stepZ = RayStepTable.z[degree];
    startX = x = fromX;
    startZ = z = fromZ;
    accumulatorX = int64_t{fromX} * 65536;
    accumulatorZ = int64_t{fromZ} * 65536;
}

void RayStepper::Advance() {
    accumulatorX += stepX;
    accumulatorZ += stepZ;
    x = static_cast<int32_t>(accumulatorX >> 16);
    z = static_cast<int32_t>(accumulatorZ >> 16);
}
