#include "graphics/FillClip.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "graphics/DepthBuffer.h"
#include "graphics/GraphicsState.h"

FillClip FillClipFor(const Bitmap& bitmap, bool withDepth) {
    const ClipMirror& mirror = graphics.clip;
    FillClip clip{std::max<int32_t>(mirror.x0, 0), std::min<int32_t>(mirror.x1, bitmap.width - 1),
                  std::max<int32_t>(mirror.y0, 0), std::min<int32_t>(mirror.y1, bitmap.height - 1)};
    if (withDepth) {
        clip.x1 = std::min(clip.x1, DepthBuffer.width - 1);
        clip.y1 = std::min(clip.y1, 2 * DepthBuffer.storedRows() - 1);
    }
    return clip;
}

bool ClipSpan(int32_t top, int32_t bottom, int32_t topV, int32_t bottomV, const FillClip& clip, ClippedSpan& span) {
    if (clip.y0 > bottom || top > clip.y1 || bottom <= top) return false;
    span.dv = (bottomV - topV) / (bottom - top);
    span.bottom = std::min(bottom, clip.y1 + 1);
    span.v = topV;
    span.top = top;
    if (top < clip.y0) {
        span.v += (clip.y0 - top) * span.dv;
        span.top = clip.y0;
    }
    return span.top < span.bottom;
}

void WidenSpan(int32_t& top, int32_t& bottom, int32_t& topV, int32_t& bottomV, int32_t rows) {
    if (bottom <= top) return;
    const int32_t dv = (bottomV - topV) / (bottom - top);
    top -= rows;
    bottom += rows;
    topV -= rows * dv;
    bottomV += rows * dv;
}
