/*
 * Takes a saved game's small picture from the frame on screen and draws a stored picture back.
 * TakeSlotPicture samples the locked back buffer into 80 columns and a height in the screen's
 * proportion, storing each pixel as 5-6-5. DrawSlotPicture converts the stored pixels into a
 * temporary sprite in the screen's format on every draw.
 */
#include "game/SlotPicture.h"

#include <algorithm>

#include "game/SlotFile.h"
#include "graphics/Bitmap.h"
#include "graphics/FillTarget.h"
#include "graphics/FrameBufferView.h"
#include "graphics/GraphicsState.h"
#include "graphics/PixelFormat.h"
#include "resources/Screenshot.h"
#include "resources/Sprite.h"
#include "shell/Display.h"
#include "shell/ShellState.h"

namespace {

uint16_t As565(uint16_t pixel) {
    uint8_t bgr[3];
    ScreenshotPixel(pixel, bgr);
    // Keeps the top five, six and five bits of the three bytes ScreenshotPixel fills, with bgr[2]
    // highest: a byte of 0xFF becomes 0x1F in a five-bit field.
    return static_cast<uint16_t>((bgr[2] >> 3) << 11 | (bgr[1] >> 2) << 5 | bgr[0] >> 3);
}

uint16_t From565(uint16_t pixel) {
    // Shifts each field back to eight bits with zero low bits, so 0x1F returns as 0xF8 and white
    // comes back as 0xF8FCF8, a little below full.
    const uint32_t red = (pixel >> 11) << 3, green = ((pixel >> 5) & 0x3F) << 2, blue = (pixel & 0x1F) << 3;
    return rgb16(red << 16 | green << 8 | blue);
}

}  // namespace

void TakeSlotPicture(SlotContents& slot) {
    // Cleared first, so every early return leaves no picture and a zero size.
    slot.picture.clear();
    slot.pictureWidth = slot.pictureHeight = 0;
    if (screenBitmap == nullptr || shell.frameMemory == nullptr) return;
    const int32_t width = screenBitmap->width, height = std::min<int32_t>(screenBitmap->height, MaxFrameRows);
    if (width < SlotPictureWidth || height <= 0) return;
    // The height in proportion, kept within 1 to 120: a 320 x 200 screen gives 80 * 200 / 320 = 50
    // rows.
    const auto shrunk = static_cast<uint16_t>(std::clamp<int32_t>(SlotPictureWidth * height / width, 1, SlotPictureMostHeight));
    slot.pictureWidth = SlotPictureWidth;
    slot.pictureHeight = shrunk;
    // The frame last drawn is in the back buffer, read while it is locked.
    DisplayLock();
    for (int32_t row = 0; row < shrunk; ++row)
        for (int32_t column = 0; column < SlotPictureWidth; ++column)
            slot.picture.push_back(As565(*FramePixel(column * width / SlotPictureWidth, row * height / shrunk)));
    DisplayUnlock();
}

void DrawSlotPicture(const SlotContents& slot, int32_t x, int32_t y, int32_t scale) {
    // Relies on picture holding pictureWidth times pictureHeight pixels, which both
    // TakeSlotPicture and DecodeSlot ensure.
    if (slot.picture.empty()) return;
    Sprite* sprite = createSprite(static_cast<int16_t>(slot.pictureWidth), static_cast<int16_t>(slot.pictureHeight), 0);
    std::transform(slot.picture.begin(), slot.picture.end(), sprite->pixels, From565);
    screenBitmap->drawSpriteScaled(x, y, sprite, slot.pictureWidth * scale, slot.pictureHeight * scale);
    freeSprite(sprite);
}
