// The two line drawers of a bitmap: a 16.16 fixed-point stepper and an
// integer error-term line. Both clip point by point against the clip
// rectangle; their horizontal and vertical cases go to hLine and vLine.

#include <algorithm>
#include <cstdlib>

#include "graphics/Bitmap.h"

namespace {

// True while a point of a line moving by `step` along one axis can still
// come back inside [low, high] on that axis.
bool StillReachable(int64_t position, int64_t step, int32_t low, int32_t high) {
    return step > 0 ? position <= high : step < 0 ? position >= low : true;
}

}  // namespace

void Bitmap::line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    // The arithmetic is the 32-bit one of the game, done in 64 bits so that
    // lines longer than 32767 pixels step the same way instead of wrapping.
    const int64_t dx = std::llabs(int64_t{x0} - x1) * 65536;
    if (dx == 0) return vLine(x0, std::min(y0, y1), std::max(y0, y1), colour);
    const int64_t dy = std::llabs(int64_t{y0} - y1) * 65536;
    if (dy == 0) return hLine(std::min(x0, x1), y0, std::max(x0, x1), colour);
    int64_t stepX = 65536, stepY = 65536;
    if (dx > dy)
        stepY = dy / (dx / 65536);
    else
        stepX = dx / (dy / 65536);
    if (x0 > x1) stepX = -stepX;
    if (y0 > y1) stepY = -stepY;
    auto inside = [&](int64_t px, int64_t py) { return px >= clipX0 && px <= clipX1 && py >= clipY0 && py <= clipY1; };
    int64_t X = int64_t{x0} * 65536, Y = int64_t{y0} * 65536;
    // Each step moves one pixel along the longer axis, so the end point is
    // reached after that many steps; the walk also ends once it has left the
    // clip rectangle for good.
    const int64_t steps = std::max(dx, dy) / 65536;
    for (int64_t i = 0; i <= steps; ++i) {
        const int64_t px = (X + 0x7FFF) >> 16, py = (Y + 0x7FFF) >> 16;
        if (inside(px, py)) setPixel(static_cast<int32_t>(px), static_cast<int32_t>(py), colour);
        if (px == x1 && py == y1) break;
        if (!StillReachable(px, stepX, clipX0, clipX1) || !StillReachable(py, stepY, clipY0, clipY1)) return;
        X += stepX;
        Y += stepY;
    }
    if (inside(x1, y1)) setPixel(x1, y1, colour);
}

void Bitmap::lineInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    if (x0 == x1) return vLine(x0, std::min(y0, y1), std::max(y0, y1), colour);
    if (y0 == y1) return hLine(std::min(x0, x1), y0, std::max(x0, x1), colour);
    const int64_t sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
    const int64_t ax = std::llabs(int64_t{x1} - x0), ay = std::llabs(int64_t{y1} - y0);
    int64_t x = x0, y = y0;
    auto plot = [&] {
        if (x >= clipX0 && x <= clipX1 && y >= clipY0 && y <= clipY1)
            setPixel(static_cast<int32_t>(x), static_cast<int32_t>(y), colour);
    };
    plot();
    // The error starts at the minor delta, not at half the major one.
    if (ay > ax) {
        for (int64_t e = ax; y != y1 && StillReachable(y, sy, clipY0, clipY1) && StillReachable(x, sx, clipX0, clipX1);) {
            y += sy;
            e += ax;
            if (e >= ay) x += sx, e -= ay;
            plot();
        }
    } else {
        for (int64_t e = ay; x != x1 && StillReachable(x, sx, clipX0, clipX1) && StillReachable(y, sy, clipY0, clipY1);) {
            x += sx;
            e += ay;
            if (e >= ax) y += sy, e -= ax;
            plot();
        }
    }
}
