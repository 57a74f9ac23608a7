#include "graphics/DepthBuffer.h"

#include <algorithm>
#include <cstddef>

DepthBufferData DepthBuffer;

void DepthBufferData::create(int32_t screenWidth, int32_t screenHeight) {
    release();
    width = std::max(screenWidth, 0);
    rowCount = std::max(screenHeight, 0) / 2;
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

void DepthBufferData::clear() { std::fill(storage.begin(), storage.end(), uint16_t{0xFFFF}); }
