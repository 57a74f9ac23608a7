#pragma once
// Where the locked back buffer's pixels are: filled by the display at every
// lock, valid until the unlock.

#include <cstdint>

constexpr int MaxFrameRows = 768;

struct FrameBufferViewData {
    uint16_t* pixelBase = nullptr;
    uint16_t* rows[MaxFrameRows] = {};
    int32_t pitchPixels = 0;

    void reset() { *this = FrameBufferViewData{}; }
};

extern FrameBufferViewData FrameBufferView;
