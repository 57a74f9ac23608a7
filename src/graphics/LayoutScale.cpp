/*
 * Computes the layout scales from the screen's width and height.
 */
#include "graphics/LayoutScale.h"

LayoutScaleData LayoutScale;

void LayoutScaleData::compute(int32_t width, int32_t height) {
    scaleX = width == 320 ? 1.0f : static_cast<float>(width * 0.003125);
    // Heights 240 and 480 give the whole scales 1 and 2; other heights give height / 240, so 600
    // gives 2.5.
    if (height == 200 || height == 240)
        scaleY = 1.0f;
    else if (height == 400 || height == 480)
        scaleY = 2.0f;
    else
        scaleY = static_cast<float>(height * 0.004166666666666667);
    scaleX4096 = static_cast<int16_t>(scaleX * 4096.0f);
}
