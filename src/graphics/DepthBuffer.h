#pragma once
// One 16-bit depth per screen column for every pair of screen rows: depth
// row r serves screen rows 2r and 2r + 1. A cleared entry reads 0xFFFF,
// the farthest depth.

#include <cstdint>
#include <vector>

struct DepthBufferData {
    int32_t width = 0;
    int32_t rowCount = 0;             // screen height / 2
    std::vector<uint16_t> storage;    // rows of `width` depths
    std::vector<uint16_t*> rows;      // entry r: the start of depth row r

    // Makes a cleared buffer for a screen of width x height pixels,
    // releasing the previous one. An odd height keeps one spare row past
    // rowCount, so that the screen's last row has a depth to test and write
    // without reaching outside the buffer.
    void create(int32_t width, int32_t height);
    void release();
    void clear();
    // Depth rows that exist, the spare one included.
    int32_t storedRows() const { return static_cast<int32_t>(rows.size()); }
    void reset() { release(); }
};

extern DepthBufferData DepthBuffer;
