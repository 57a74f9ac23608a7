/*
 * Intersects the mirrored clip rectangle with the bitmap's bounds and, on request, the depth
 * buffer's, giving inclusive limits.
 */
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
        // Two screen rows per depth row: 3 stored rows allow screen rows up to 5.
        clip.y1 = std::min(clip.y1, 2 * DepthBuffer.storedRows() - 1);
    }
    return clip;
}
