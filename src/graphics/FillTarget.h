#pragma once
// Where the polygon fills write: the locked frame's rows and the depth
// buffer, addressed by pointer steps rather than per-pixel look-ups.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "graphics/DepthBuffer.h"
#include "graphics/FrameBufferView.h"

// The frame pixel (x, y) and the distance between rows, in pixels.
inline uint16_t* FramePixel(int32_t x, int32_t y) { return FrameBufferView.rows[y] + x; }

inline ptrdiff_t FramePitch() {
    return FrameBufferView.rows[1] != nullptr ? FrameBufferView.rows[1] - FrameBufferView.rows[0] : 0;
}

// The depth at column x of depth row r, and the distance between depth
// rows (they follow each other in one block).
inline uint16_t* DepthAt(int32_t x, int32_t r) { return DepthBuffer.rows[static_cast<size_t>(r)] + x; }

inline ptrdiff_t DepthPitch() { return DepthBuffer.width; }

// Sets `count` depths from p on to `depth`, eight to a store; past the
// first eight, the last store ends at the last depth and may overlap the
// one before it.
inline void SetDepths(uint16_t* p, int32_t count, uint16_t depth) {
    const uint64_t four = depth * uint64_t{0x0001000100010001};
    const uint64_t eight[2] = {four, four};
    if (count < 8) {
        for (int32_t k = 0; k < count; ++k) p[k] = depth;
        return;
    }
    uint16_t* const last = p + count - 8;
    for (; p < last; p += 8) std::memcpy(p, eight, sizeof eight);
    std::memcpy(last, eight, sizeof eight);
}
