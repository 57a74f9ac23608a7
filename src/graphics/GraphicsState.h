#pragma once
// Process-wide state of the drawing library: the clip rectangle as the
// polygon fills read it, the view figures the floor fill projects with, the
// current font and the texture effect's scratch image. reset() also clears
// the library's named globals (screenBitmap, LayoutScale, DepthBuffer and
// the fonts' pictures).

#include <cstdint>
#include <vector>

class Bitmap;
struct Font;
struct Sprite;

// The clip rectangle mirrored by setClip; before the first setClip it is
// the 640 x 480 screen, right and bottom edges one past the last pixel.
struct ClipMirror {
    int16_t x0 = 0;
    int16_t x1 = 640;
    int16_t y0 = 0;
    int16_t y1 = 480;
};

// Set by the view before it draws floors and ceilings.
struct FloorProjection {
    int32_t projectionScale = 0;  // P, 15-bit fixed point
    int32_t horizonRow = 0;       // screen row of the eye's height
    int32_t centreColumn = 0;     // screen column straight ahead
};

// The texture effect's last built picture: everything of the sprite that
// decides it (its pixels, size, effect flags, period, phase and the phase's
// fraction), the game blocks freed when it was built (a picture freed since
// may have left its address to another), and the picture itself.
struct EffectCache {
    const uint16_t* pixels = nullptr;
    int16_t width = 0;
    int16_t height = 0;
    uint16_t effectFlags = 0;
    int16_t period = 0;
    int16_t phase = 0;
    int16_t phaseFraction = 0;
    uint32_t freedBlocks = 0;
    bool built = false;
    std::vector<uint16_t> scratch;

    bool holds(const Sprite& sprite, uint32_t freed) const;
    void keep(const Sprite& sprite, uint32_t freed);
};

struct GraphicsState {
    ClipMirror clip;
    FloorProjection floorView;
    Font* currentFont = nullptr;
    EffectCache effect;

    void reset();
};

extern GraphicsState graphics;

// The one screen bitmap (set by the Bitmap constructor).
extern Bitmap* screenBitmap;
