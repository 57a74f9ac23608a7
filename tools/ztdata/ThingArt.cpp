/*
 * Paints decorations, items, keys and treasures as small pictures and registers them in the
 * DataSet, all halved at quality 1. Stills go in as keyed sprites, and the brazier and portal go
 * in as four-frame sequences. Holes are made by painting pure black, which CutOutBlack then turns
 * transparent within a given corner. Black used as a real colour inside that corner would vanish
 * too. Random layouts come from Rng with fixed seeds.
 */
#include "ThingArt.h"

#include <cmath>

#include "Rng.h"
#include "Solids.h"
#include "resources/Sprite.h"

namespace {

// The black painted to cut a shape out of the top width x height corner
// becomes see-through.
void CutOutBlack(RgbaImage& picture, int width, int height) {
    // Only opaque pixels are tested, and a luminance under 0.01 stands for the painted black.
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (Opaque(picture, x, y) && Luminance(ColourAt(picture, x, y)) < 0.01f) MakeTransparent(picture, x, y);
}

void Keyed(DataSet& data, const std::string& name, const RgbaImage& picture) {
    data.sprite(name, picture, SpriteKeyed, Sizing::HalvedForQuality1);
}

RgbaImage Pillar() {
    RgbaImage picture = NewPicture(32, 128);
    // The flutes are dark lines at x 9, 14, 19 and 24. The capital and base are drawn last and
    // wider, so they cover the shaft's ends.
    Shaft(picture, 6, 25, 10, 117, hue::Stone);
    for (int x = 9; x < 25; x += 5) Line(picture, static_cast<float>(x), 12, static_cast<float>(x), 116, 1, Shade(hue::Stone, 0.6f));
    Shaft(picture, 1, 30, 0, 9, Shade(hue::Stone, 1.1f));
    Shaft(picture, 1, 30, 118, 127, Shade(hue::Stone, 0.9f));
    return picture;
}

// Flames of one frame: tongues whose heights follow the frame's seed.
void Flames(RgbaImage& picture, float cx, float base, float width, float height, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < 5; ++k) {
        // Five tongues spread across the width, each with up to a pixel of jitter. Each tongue is
        // an amber ellipse with a smaller flame core, and both have their bottom on `base`.
        const float x = cx + (static_cast<float>(k) - 2) * width / 5 + rng.range(-1, 1);
        const float h = height * rng.range(0.55f, 1.0f);
        Ellipse(picture, x, base - h / 2, width / 6, h / 2, hue::Amber);
        Ellipse(picture, x, base - h / 3, width / 10, h / 3, hue::Flame);
    }
}

std::vector<RgbaImage> Brazier() {
    std::vector<RgbaImage> frames;
    for (uint64_t frame = 0; frame < 4; ++frame) {
        RgbaImage picture = NewPicture(32, 48);
        Shaft(picture, 14, 17, 26, 45, hue::Iron);
        FillRect(picture, 8, 44, 23, 47, Shade(hue::Iron, 0.7f));
        // Adding the frame to the seed gives every frame different flames. The flames are drawn
        // before the bowl, so the bowl hides their bases.
        Flames(picture, 16, 24, 22, 22, 200 + frame);
        Ball(picture, 16, 24, 12, 6, hue::Iron);
        FillRect(picture, 4, 18, 27, 23, Shade(hue::Iron, 0.9f));
        frames.push_back(picture);
    }
    return frames;
}

RgbaImage Barrel() {
    RgbaImage picture = NewPicture(32, 40);
    Shaft(picture, 4, 27, 2, 37, hue::Wood);
    Shaft(picture, 2, 29, 8, 31, hue::Wood);
    for (int y : {5, 18, 33}) Shaft(picture, 2, 29, y, y + 2, hue::Iron);
    return picture;
}

RgbaImage Bones() {
    RgbaImage picture = NewPicture(48, 16);
    Rng rng(301);
    for (int k = 0; k < 7; ++k) {
        const float x = rng.range(6, 42), y = rng.range(8, 14), angle = rng.range(-0.6f, 0.6f);
        Line(picture, x - 7 * std::cos(angle), y - 7 * std::sin(angle), x + 7 * std::cos(angle), y + 7 * std::sin(angle), 2, hue::Bone);
    }
    Ball(picture, 22, 8, 6, 6, hue::Bone);
    Ellipse(picture, 20, 8, 1.5f, 1.5f, Shade(hue::Bone, 0.2f));
    Ellipse(picture, 25, 8, 1.5f, 1.5f, Shade(hue::Bone, 0.2f));
    return picture;
}

RgbaImage Crystal() {
    RgbaImage picture = NewPicture(24, 56);
    for (int y = 0; y < 56; ++y) {
        // The half width grows from 0 to 9 over the first 16 rows and jumps to 10 at row 16. It
        // then narrows by one every 8 rows, down to 6 at row 55.
        const int half = y < 16 ? y * 10 / 16 : 10 - (y - 16) / 8;
        for (int x = 12 - half; x <= 12 + half; ++x)
            Put(picture, x, y, Clamped(Shade(hue::Arcane, x < 12 ? 1.2f : 0.7f)));
    }
    return picture;
}

std::vector<RgbaImage> Portal() {
    std::vector<RgbaImage> frames;
    for (int frame = 0; frame < 4; ++frame) {
        RgbaImage picture = NewPicture(48, 64);
        Shaft(picture, 0, 7, 12, 63, hue::Stone);
        Shaft(picture, 40, 47, 12, 63, hue::Stone);
        Ball(picture, 24, 16, 24, 16, hue::Stone);
        // The core moves from gold toward flame by a quarter per frame. The ring widths cycle
        // through (frame + k) % 4, so the glow shifts from frame to frame.
        Ellipse(picture, 24, 38, 16, 26, Mix(hue::Gold, hue::Flame, 0.25f * static_cast<float>(frame)));
        for (int k = 0; k < 3; ++k)
            Ellipse(picture, 24, 38, 12.0f - 3.0f * static_cast<float>(k) + static_cast<float>((frame + k) % 4), 20.0f - 5.0f * static_cast<float>(k),
                    k % 2 == 0 ? hue::Flame : hue::Gold, 0.8f);
        frames.push_back(picture);
    }
    return frames;
}

RgbaImage Potion(Rgb liquid) {
    RgbaImage picture = NewPicture(16, 24);
    Shaft(picture, 6, 9, 2, 9, Shade(hue::Bone, 0.8f));
    FillRect(picture, 6, 0, 9, 2, hue::DarkWood);
    Ball(picture, 8, 16, 7, 7, liquid);
    Ellipse(picture, 5.5f, 13.5f, 1.5f, 1.5f, {1, 1, 1});
    return picture;
}

RgbaImage Pouch() {
    RgbaImage picture = NewPicture(24, 16);
    Ball(picture, 12, 10, 10, 6, Shade(hue::Wood, 0.9f));
    FillRect(picture, 9, 2, 14, 5, hue::DarkWood);
    for (int k = 0; k < 3; ++k) Ball(picture, 8.0f + 4.0f * static_cast<float>(k), 3, 2, 2, Shade(hue::Iron, 1.3f));
    return picture;
}

RgbaImage Key(Rgb metal) {
    RgbaImage picture = NewPicture(24, 12);
    Ellipse(picture, 5, 6, 4.5f, 4.5f, metal);
    // The black disc and bar mark the hole in the key's bow, which is cut out at the end.
    Ellipse(picture, 5, 6, 2, 2, {0, 0, 0});
    FillRect(picture, 3, 5, 7, 7, {0, 0, 0});
    Shaft(picture, 9, 22, 5, 7, metal);
    FillRect(picture, 18, 7, 19, 10, metal);
    FillRect(picture, 21, 7, 22, 9, metal);
    CutOutBlack(picture, 24, 12);
    return picture;
}

RgbaImage Coins() {
    RgbaImage picture = NewPicture(24, 12);
    Rng rng(401);
    for (int k = 0; k < 9; ++k) Ball(picture, rng.range(5, 19), rng.range(6, 9), 4, 2.5f, hue::Gold);
    return picture;
}

RgbaImage Chalice() {
    RgbaImage picture = NewPicture(16, 24);
    Ball(picture, 8, 6, 7, 6, hue::Gold);
    // The black band flattens the top of the ball into the cup's mouth. The blood surface is drawn
    // over it, and the black left around the blood is then cut out of the top five rows.
    FillRect(picture, 1, 0, 14, 4, {0, 0, 0});
    Shaft(picture, 7, 8, 10, 20, hue::Gold);
    Shaft(picture, 3, 12, 20, 23, hue::Gold);
    Ellipse(picture, 8, 3, 6, 1.5f, hue::Blood);
    CutOutBlack(picture, 16, 5);
    return picture;
}

RgbaImage Thorns() {
    RgbaImage picture = NewPicture(32, 12);
    Rng rng(501);
    for (int k = 0; k < 10; ++k) {
        const float x = rng.range(3, 29);
        // Stems rise from row 11 to random tips, and a branch crosses them at row 10. The berry
        // positions continue the same Rng sequence, so they depend on the stem draws before them.
        Line(picture, x, 11, x + rng.range(-4, 4), rng.range(1, 6), 1.5f, Shade(hue::Moss, 0.6f));
    }
    Line(picture, 1, 10, 31, 10, 2, Shade(hue::DarkWood, 0.9f));
    for (int k = 0; k < 4; ++k) Ellipse(picture, rng.range(4, 28), rng.range(4, 9), 1.2f, 1.2f, hue::Blood);
    return picture;
}

}  // namespace

void AddThings(DataSet& data) {
    Keyed(data, "DECO_PILLAR", Pillar());
    data.sequence("DECO_BRAZIER", Brazier(), 120, Sizing::HalvedForQuality1);
    Keyed(data, "DECO_BARREL", Barrel());
    Keyed(data, "DECO_BONES", Bones());
    Keyed(data, "DECO_CRYSTAL", Crystal());
    data.sequence("EXIT_PORTAL", Portal(), 150, Sizing::HalvedForQuality1);
    Keyed(data, "ITEM_POTION", Potion(hue::Blood));
    Keyed(data, "ITEM_ELIXIR", Potion(hue::Arcane));
    Keyed(data, "ITEM_SHOT", Pouch());
    Keyed(data, "KEY_YELLOW", Key(hue::KeyYellow));
    Keyed(data, "KEY_BLUE", Key(hue::KeyBlue));
    Keyed(data, "KEY_GREEN", Key(hue::KeyGreen));
    Keyed(data, "TREASURE_COINS", Coins());
    Keyed(data, "TREASURE_CHALICE", Chalice());
    Keyed(data, "ITEM_THORNS", Thorns());
    // PLAYER is an 8 by 8 picture with nothing drawn on it.
    Keyed(data, "PLAYER", NewPicture(8, 8));
}
