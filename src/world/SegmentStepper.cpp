/*
 * Steps between two map cells one unit at a time along the longer axis and by a 16.16 fraction
 * along the other; Next rounds the current point before advancing.
 */
#include "world/SegmentStepper.h"

#include <algorithm>
#include <cstdlib>

namespace {

int32_t Fixed(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) << 16); }

}  // namespace

void SegmentStepper::Start(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    x0 = fromX;
    y0 = fromY;
    x1 = toX;
    y1 = toY;
    int32_t dx = Fixed(std::abs(x0 - x1));
    int32_t dy = Fixed(std::abs(y0 - y1));
    if (dy < dx) {
        stepX = 0x10000;
        stepY = dy / std::max(dx >> 16, 1);
    } else {
        stepX = dx / std::max(dy >> 16, 1);
        stepY = 0x10000;
    }
    if (x1 < x0) stepX = -stepX;
    if (y1 < y0) stepY = -stepY;
    accumulatorX = Fixed(x0);
    accumulatorY = Fixed(y0);
}

void SegmentStepper::Next() {
    // Adding 0x7FFF rounds halves down: 2.5 (0x28000) yields 2.
    x = (accumulatorX + 0x7FFF) >> 16;
    y = (accumulatorY + 0x7FFF) >> 16;
    accumulatorX += stepX;
    accumulatorY += stepY;
}
