// The scaled sprite blit and the sprite drawn as a textured rectangle.
// Both take the display lock at their start and release it at their end.

#include <algorithm>

#include "graphics/FrameBufferView.h"
#include "graphics/ScreenBitmap.h"
#include "resources/Sprite.h"
#include "shell/Display.h"

namespace {

// Walks destination positions 0..size-1 over `source` source positions:
// position k shows source position ceil((k + 1) x source / size) - 1. This is
// the mapping of both of the blit's walks (over the source when enlarging
// across, over the destination otherwise), computed with additions only.
class ScaleWalk {
public:
    ScaleWalk(int32_t size, int32_t source) : size_(size), source_(source), accumulator_(size) {}
    // The source position of the next destination position.
    int32_t next() {
        while (accumulator_ < source_) {
            accumulator_ += size_;
            ++position_;
        }
        accumulator_ -= source_;
        return position_;
    }

private:
    int32_t size_;
    int32_t source_;
    int32_t accumulator_;
    int32_t position_ = 0;
};

}  // namespace

void ScreenBitmap::drawSpriteScaled(int32_t x, int32_t y, Sprite* sprite, int32_t drawWidth, int32_t drawHeight) {
    DisplayLock();
    // Overrunning the right or bottom edge squeezes the picture into the
    // space left; a corner left of or above the bitmap cuts the picture.
    drawWidth = std::min(std::max(drawWidth, 1), width - x);
    drawHeight = std::min(std::max(drawHeight, 1), height - y);
    const int32_t sw = sprite->width, sh = sprite->height;
    if (sw > 0 && sh > 0) {
        const bool keyed = sprite->flags == 8;
        const int32_t firstColumn = std::max(0, -x), firstRow = std::max(0, -y);
        ScaleWalk rows(drawHeight, sh);
        for (int32_t k = 0; k < drawHeight; ++k) {
            const uint16_t* source = sprite->pixels + static_cast<ptrdiff_t>(rows.next()) * sw;
            if (k < firstRow) continue;
            uint16_t* target = FrameBufferView.rows[y + k];
            ScaleWalk columns(drawWidth, sw);
            for (int32_t m = 0; m < firstColumn; ++m) columns.next();
            for (int32_t m = firstColumn; m < drawWidth; ++m) {
                const uint16_t pixel = source[columns.next()];
                if (!keyed || pixel != 0) target[x + m] = pixel;
            }
        }
    }
    DisplayUnlock();
}

void ScreenBitmap::drawSprite(int32_t x, int32_t y, Sprite* sprite, int32_t drawWidth, int32_t drawHeight) {
    DisplayLock();
    const int32_t w = drawWidth != 0 ? drawWidth - 1 : sprite->width - 1;
    const int32_t h = drawHeight != 0 ? drawHeight - 1 : sprite->height - 1;
    const PolygonVertex corners[4] = {{x, y, 0}, {x + w, y, 0}, {x + w, y + h, 0}, {x, y + h, 0}};
    fillPolygonTable(corners, sprite, nullptr, 4);
    DisplayUnlock();
}
