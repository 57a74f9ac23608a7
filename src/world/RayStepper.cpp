#include "world/RayStepper.h"

#include "world/MathTables.h"

void RayStepper::Start(int32_t fromX, int32_t fromZ, int32_t rayDegree) {
    degree = rayDegree;
    stepX = RayStepTable.x[degree];
    stepZ = RayStepTable.z[degree];
    startX = x = fromX;
    startZ = z = fromZ;
    accumulatorX = static_cast<int32_t>(static_cast<uint32_t>(fromX) << 16);
    accumulatorZ = static_cast<int32_t>(static_cast<uint32_t>(fromZ) << 16);
}

void RayStepper::Advance() {
    accumulatorX += stepX;
    accumulatorZ += stepZ;
    x = accumulatorX >> 16;
    z = accumulatorZ >> 16;
}
