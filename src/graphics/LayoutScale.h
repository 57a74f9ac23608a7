#pragma once
// How much larger than a 320 x 200 screen the screen is: menus, the status
// lines and the weapon view place their pictures with it; the renderer's
// projection scale uses scaleX4096.

#include <cstdint>

struct LayoutScaleData {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    int16_t scaleX4096 = 4096;

    // Sets the scales for a screen of width x height pixels.
    void compute(int32_t width, int32_t height);
    void reset() { *this = LayoutScaleData{}; }
};

extern LayoutScaleData LayoutScale;
