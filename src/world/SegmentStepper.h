#pragma once
// Walks the map cells of a segment between two cells (16.16 fixed point);
// the first Next yields the from-point, the caller stops at the to-point.

#include <cstdint>

struct SegmentStepper {
    int32_t x0 = 0, y0 = 0;  // from
    int32_t x1 = 0, y1 = 0;  // to
    int32_t x = 0, y = 0;    // current point
    int32_t accumulatorX = 0, accumulatorY = 0;  // 16.16
    int32_t stepX = 0, stepY = 0;                // 16.16

    void Start(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
    void Next();
};
