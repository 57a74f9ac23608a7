#include "AmmoArt.h"

#include "Effects.h"
#include "resources/Sprite.h"

namespace {

// A bolt lying from its fletched end at `back` to its iron head at `front`.
void LyingBolt(RgbaImage& picture, Point back, Point front, float width) {
    Rod(picture, back, front, width, width, hue::Ashwood);
    FillPolygon(picture, {{front.x, front.y - width}, {front.x + 2 * width, front.y}, {front.x, front.y + width}}, Shade(hue::Iron, 1.4f));
    FillPolygon(picture, {{back.x, back.y - width * 1.3f}, {back.x + 3 * width, back.y - width * 0.5f}, {back.x + 3 * width, back.y + width * 0.5f},
                          {back.x, back.y + width * 1.3f}},
                hue::Fletching);
}

// A bundle of five bolts tied with a leather thong.
RgbaImage Bolts() {
    RgbaImage picture = NewPicture(32, 16);
    for (int k = 0; k < 5; ++k) {
        const float y = 7 + 1.9f * static_cast<float>(k), fan = static_cast<float>(k - 2);
        LyingBolt(picture, {2, y + fan * 1.2f}, {26, y - fan * 0.6f}, 1.4f);
    }
    Rod(picture, {14, 5}, {14, 16}, 2.5f, 2.5f, hue::Leather);
    return picture;
}

// A powder horn with a brass cap and spout, and a pouch of shot beside it.
RgbaImage Powder() {
    RgbaImage picture = NewPicture(32, 24);
    for (int k = 0; k < 8; ++k) {
        const float t0 = static_cast<float>(k) / 8, t1 = static_cast<float>(k + 1) / 8;
        Rod(picture, {3 + 16 * t0, 18 - 10 * t0 * t0}, {3 + 16 * t1, 18 - 10 * t1 * t1}, 10 - 7 * t0, 10 - 7 * t1, hue::Bone);
    }
    Rod(picture, {2, 18}, {4, 18}, 11, 11, hue::Gold);
    Rod(picture, {18, 8}, {21, 6}, 3, 2, hue::Gold);
    Ball(picture, 25, 19, 6, 5, hue::Leather);
    FillPolygon(picture, {{20, 15}, {30, 15}, {29, 19}, {21, 19}}, Shade(hue::Leather, 0.8f));
    Ball(picture, 25, 14, 1.5f, 1.5f, Shade(hue::Iron, 1.3f));
    return picture;
}

// An open box of repeater quarrels, their fletchings standing out of it.
RgbaImage Quarrels() {
    RgbaImage picture = NewPicture(24, 20);
    for (int k = 0; k < 6; ++k) {
        const float x = 5 + 2.8f * static_cast<float>(k);
        Line(picture, x, 12, x + 1, 3, 1.5f, hue::Ashwood);
        FillRect(picture, static_cast<int>(x), 3, static_cast<int>(x) + 1, 5, hue::Fletching);
    }
    FillRect(picture, 2, 10, 21, 19, hue::Wood);
    Bevel(picture, 2, 10, 21, 19, 2, 0.35f);
    FillRect(picture, 2, 14, 21, 14, Shade(hue::Iron, 0.9f));
    return picture;
}

// A mana crystal glowing on a stone base, sparks about it.
RgbaImage Mana() {
    RgbaImage picture = NewPicture(16, 28);
    DrawSpray(picture, {8, 15}, {8, 9, 0.3f, 1, hue::IceBlue}, 0.9f, 901);
    Ball(picture, 8, 25, 7, 3, hue::Stone);
    Crystal(picture, {8, 17}, 5.5f, 0.7f);
    return picture;
}

// A light cross with an open middle, centred in the picture.
RgbaImage AimingMark() {
    RgbaImage picture = NewPicture(10, 10);
    const Rgb light{0.92f, 0.88f, 0.76f};
    FillRect(picture, 4, 0, 5, 2, light);
    FillRect(picture, 4, 7, 5, 9, light);
    FillRect(picture, 0, 4, 2, 5, light);
    FillRect(picture, 7, 4, 9, 5, light);
    return picture;
}

}  // namespace

void AddAmmunition(DataSet& data) {
    data.sprite("AMMO_BOLTS", Bolts(), SpriteKeyed, Sizing::HalvedForQuality1);
    data.sprite("AMMO_POWDER", Powder(), SpriteKeyed, Sizing::HalvedForQuality1);
    data.sprite("AMMO_QUARRELS", Quarrels(), SpriteKeyed, Sizing::HalvedForQuality1);
    data.sprite("AMMO_MANA", Mana(), SpriteKeyed, Sizing::HalvedForQuality1);
    data.sprite("AIM_MARK", AimingMark(), SpriteKeyed, Sizing::Same);
}
