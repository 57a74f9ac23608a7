#pragma once
// A saved game's small picture: the frame on the screen shrunk to a width
// of 80 pixels (its height in the screen's proportion), kept as 5-6-5
// pixels whatever the screen's layout, and drawn back in the screen's.

#include <cstdint>

struct SlotContents;

constexpr uint16_t SlotPictureWidth = 80;

// The slot's picture becomes the shown frame's; none without a screen.
void TakeSlotPicture(SlotContents& slot);
// Draws the slot's picture at (x, y), `scale` screen pixels a picture pixel.
void DrawSlotPicture(const SlotContents& slot, int32_t x, int32_t y, int32_t scale);
