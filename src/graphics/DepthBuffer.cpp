/*
 * Builds, frees and clears the shared depth buffer: create sizes one block of depths plus a
 * pointer per depth row, so callers reach a row without multiplying.
 */
#include "graphics/DepthBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

DepthBufferData DepthBuffer;

void DepthBufferData::create(int32_t screenWidth, int32_t screenHeight) {
    release();
    width = std::max(screenWidth, 0);
    rowCount = std::max(screenHeight, 0) / 2;
    // Rounds up: a height of 5 gives rowCount 2 but 3 stored rows, the third serving screen row 4.
    const int32_t stored = (std::max(screenHeight, 0) + 1) / 2;
    storage.assign(static_cast<size_t>(width) * static_cast<size_t>(stored), 0xFFFF);
    rows.resize(static_cast<size_t>(stored));
    for (int32_t r = 0; r < stored; ++r) rows[static_cast<size_t>(r)] = storage.data() + static_cast<ptrdiff_t>(r) * width;
}

void DepthBufferData::release() {
    storage = {};
    rows = {};
    width = 0;
    rowCount = 0;
}

// Every byte 0xFF makes every entry 0xFFFF, at the speed of a memset.
void DepthBufferData::clear() {
    if (!storage.empty()) std::memset(storage.data(), 0xFF, storage.size() * sizeof storage[0]);
}
