#pragma once
// Walks a visibility ray across the map one cell side at a time along the
// ray step tables (16.16 fixed point).

#include <cstdint>

struct RayStepper {
    int32_t startX = 0;
    int32_t startZ = 0;
    int32_t x = 0;  // current position, world units
    int32_t z = 0;
    // 16.16, in 64 bits: positions of a large level (x of 32768 and more)
    // do not fit 16.16 in 32 bits.
    int64_t accumulatorX = 0;
    int64_t accumulatorZ = 0;
    int32_t stepX = 0;  // 16.16
    int32_t stepZ = 0;
    int32_t degree = 0;

    // The degree must be 0..359.
    void Start(int32_t fromX, int32_t fromZ, int32_t rayDegree);
    void Advance();
};
