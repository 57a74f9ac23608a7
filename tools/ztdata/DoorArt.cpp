/*
 * Each picture is W by H, either cut from a square texture made from settings and a seed or drawn
 * onto an empty picture, then detailed with painter calls. AddDoorsAndPanels adds each one as a
 * sprite halved for quality 1, with flags that choose how it opens.
 */
#include "DoorArt.h"

#include "Masonry.h"
#include "Painter.h"
#include "resources/Sprite.h"

namespace {

constexpr int W = DoorWidth, H = DoorHeight;

// A picture cut from the top of a square texture.
RgbaImage Cut(const RgbaImage& texture) {
    // Stamping at the origin onto a W by H picture keeps only the texture's top-left W by H area;
    // with a 128 texture that is its top 112 rows.
    RgbaImage picture = NewPicture(W, H);
    Stamp(picture, texture, 0, 0);
    return picture;
}

void IronBand(RgbaImage& door, int y) {
    // The band covers eight rows, y to y + 7; rivets fall every 24 pixels from x = 8, so at 8, 32,
    // 56, 80 and 104, centred 3.5 rows down.
    FillRect(door, 0, y, W - 1, y + 7, hue::Iron);
    Bevel(door, 0, y, W - 1, y + 7, 2, 0.4f);
    for (int x = 8; x < W; x += 24) Ellipse(door, static_cast<float>(x), static_cast<float>(y) + 3.5f, 2, 2, Shade(hue::Iron, 1.5f));
}

RgbaImage WoodenDoor() {
    RgbaImage door = Cut(Boards({128, 6, hue::Wood, 0.2f, 101}));
    IronBand(door, 14);
    IronBand(door, 88);
    // The handle is a dark ring with a lighter knob drawn over it, at x = 104 near the vertical
    // middle.
    Ellipse(door, 104, 58, 7, 7, Shade(hue::Iron, 0.5f));
    Ellipse(door, 104, 58, 4.5f, 4.5f, Shade(hue::Iron, 1.2f));
    Bevel(door, 0, 0, W - 1, H - 1, 3, 0.3f);
    return door;
}

// An iron door with a gem of the key's colour in a diamond frame.
RgbaImage KeyDoor(Rgb gem, uint64_t seed) {
    RgbaImage door = Cut(Blocks({128, 2, 2, 2, false, hue::Iron, hue::Mortar, 0.1f, 0.25f, 4, seed}));
    for (int y = 24; y <= 88; ++y) {
        // The half width shrinks by one pixel per row away from row 56: 32 there, spanning x 32 to
        // 96, down to a single pixel at rows 24 and 88.
        const int half = 32 - std::abs(y - 56);
        FillRect(door, 64 - half, y, 64 + half, y, Shade(gem, 0.45f));
    }
    // The gem disc sits over the darkened diamond, and a paler spot up and to the left of its
    // centre is drawn on top.
    Ellipse(door, 64, 56, 14, 14, gem);
    Ellipse(door, 60, 52, 4, 4, Mix(gem, {1, 1, 1}, 0.7f));
    Bevel(door, 0, 0, W - 1, H - 1, 3, 0.3f);
    return door;
}

// Bars with open gaps between them: colour 0 shows what lies behind.
RgbaImage Bars(int spacing) {
    RgbaImage grate = NewPicture(W, H);
    // Bars are centred at spacing/2 and then every spacing pixels: 16 gives eight bars at 8, 24,
    // ... 120, and 24 gives five at 12 through 108. Each bar is five wide with its two left
    // columns lit, and the gaps stay as NewPicture left them.
    for (int x = spacing / 2; x < W; x += spacing) {
        FillRect(grate, x - 2, 0, x + 2, H - 1, hue::Iron);
        FillRect(grate, x - 2, 0, x - 1, H - 1, Shade(hue::Iron, 1.4f));
    }
    // There are three crossbars, each five rows tall with a lit top row, at y = 6, 56 and 104.
    for (int y : {6, H / 2, H - 8}) {
        FillRect(grate, 0, y, W - 1, y + 4, Shade(hue::Iron, 0.8f));
        FillRect(grate, 0, y, W - 1, y, Shade(hue::Iron, 1.4f));
    }
    return grate;
}

// Leaded panes of coloured glass, drawn translucent by its panel.
RgbaImage StainedGlass() {
    RgbaImage glass = NewPicture(W, H);
    const Rgb panes[4] = {hue::KeyBlue, hue::Blood, hue::Gold, hue::KeyGreen};
    PaintEach(glass, [&](int x, int y) {
        // Lead lines two pixels wide run every 32 columns and 28 rows, making 4 by 4 panes. The
        // colours step diagonally: the pane in column 1, row 2 takes (1 + 2) % 4 = 3, which is the
        // green.
        if (x % 32 < 2 || y % 28 < 2) return Shade(hue::Iron, 0.4f);
        return Shade(panes[(x / 32 + y / 28) % 4], 0.9f);
    });
    return glass;
}

}  // namespace

void AddDoorsAndPanels(DataSet& data) {
    data.sprite("DOOR_WOOD", WoodenDoor(), SpriteScrollRightBlack, Sizing::HalvedForQuality1);
    // Each key door passes its own seed, so no two share a block texture.
    data.sprite("DOOR_IRON", KeyDoor(Shade(hue::Iron, 0.8f), 111), SpriteScrollLeftBlack, Sizing::HalvedForQuality1);
    data.sprite("DOOR_YELLOW", KeyDoor(hue::KeyYellow, 112), SpriteScrollRightBlack, Sizing::HalvedForQuality1);
    data.sprite("DOOR_BLUE", KeyDoor(hue::KeyBlue, 113), SpriteScrollRightBlack, Sizing::HalvedForQuality1);
    data.sprite("DOOR_GREEN", KeyDoor(hue::KeyGreen, 114), SpriteScrollRightBlack, Sizing::HalvedForQuality1);
    data.sprite("DOOR_GRATE", Bars(16), SpriteSlideUpBlack, Sizing::HalvedForQuality1);
    data.sprite("DOOR_SECRET", Cut(Blocks({128, 4, 2, 2, true, hue::Stone, hue::Mortar, 0.18f, 0.35f, 3, 11})),
                SpriteSlideDownBlack, Sizing::HalvedForQuality1);
    data.sprite("PANEL_GLASS", StainedGlass(), 0, Sizing::HalvedForQuality1);
    data.sprite("PANEL_BARS", Bars(24), SpriteKeyed, Sizing::HalvedForQuality1);
}
