/*
 * Chooses the shape a picture is shown at, then multiplies it by the largest whole factor the
 * usable area allows.
 */
#include "platform/WindowFit.h"

#include <algorithm>

PictureSize ShownSize(int width, int height) {
    if (width == 320 && height == 200) return {320, 240};
    return {width, height};
}

PictureSize WindowSizeFor(PictureSize shown, PictureSize usable) {
    if (shown.width <= 0 || shown.height <= 0) return shown;
    // For 320 x 240 in 1920 x 1080: min(6, 4) = 4, so the window is 1280 x 960.
    const int factor = std::max(1, std::min(usable.width / shown.width, usable.height / shown.height));
    return {shown.width * factor, shown.height * factor};
}
