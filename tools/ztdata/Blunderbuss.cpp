// The blunderbuss: a flintlock with a walnut stock and an iron barrel that
// flares into a brass bell at the muzzle, seen from behind in the hand. It
// fires with a flash at the muzzle and the pan, kicks back and clears its smoke.

#include "Effects.h"
#include "HandArt.h"
#include "Taper.h"
#include "WeaponPictures.h"

namespace {

constexpr Rgb Gunmetal{0.30f, 0.31f, 0.34f};

struct GunPose {
    Point offset;
    bool flash = false;
    float smoke = 0;  // 0 none, 1 the thick cloud after the shot, more: thinning and rising
};

Taper StockOf(Point offset) { return Taper({132 + offset.x, 182 + offset.y}, {110 + offset.x, 76 + offset.y}, 42, 13); }
Taper BarrelOf(Point offset) { return Taper({128 + offset.x, 182 + offset.y}, {104 + offset.x, 60 + offset.y}, 13, 7); }

// The bell widening from the barrel's end to the muzzle rim, where a
// sliver of the dark bore shows.
Point DrawBell(RgbaImage& picture, const Taper& barrel) {
    const Point start = barrel.at(1), muzzle{start.x - 2, start.y - 26};
    FillPolygon(picture, {barrel.at(1, -1), {muzzle.x - 18, muzzle.y}, {muzzle.x + 18, muzzle.y}, barrel.at(1, 1)},
                [&](int x, int) { return Shade(hue::Brass, 1.2f - 0.6f * (static_cast<float>(x) - muzzle.x + 18) / 36); });
    Ellipse(picture, muzzle.x, muzzle.y, 18, 6, Shade(hue::Brass, 1.3f));
    Ellipse(picture, muzzle.x, muzzle.y + 0.5f, 13, 3.5f, Shade(Gunmetal, 0.25f));
    return muzzle;
}

// The lock on the right of the stock: plate, pan, frizzen and the cock
// holding its flint. Answers where the pan is.
Point DrawLock(RgbaImage& picture, const Taper& stock) {
    const Point plate = stock.at(0.5f, 0.95f);
    FillPolygon(picture, {{plate.x - 10, plate.y - 16}, {plate.x + 6, plate.y - 18}, {plate.x + 10, plate.y + 14}, {plate.x - 6, plate.y + 18}},
                Shade(Gunmetal, 1.2f));
    const Point pan{plate.x - 6, plate.y - 22};
    Ellipse(picture, pan.x, pan.y, 6, 3, Shade(Gunmetal, 0.9f));
    FillRect(picture, static_cast<int>(pan.x) - 3, static_cast<int>(pan.y) - 12, static_cast<int>(pan.x) + 1, static_cast<int>(pan.y) - 2,
             Shade(Gunmetal, 1.5f));
    const Point pivot{plate.x + 2, plate.y + 4};
    Rod(picture, pivot, {pivot.x + 8, pivot.y - 20}, 6, 5, Shade(Gunmetal, 1.3f));
    Rod(picture, {pivot.x + 8, pivot.y - 20}, {pivot.x + 2, pivot.y - 30}, 5, 4, Shade(Gunmetal, 1.3f));
    Ball(picture, pivot.x + 1, pivot.y - 31, 3, 2.5f, Shade(hue::Stone, 1.1f));
    Ball(picture, pivot.x, pivot.y, 4, 4, Shade(Gunmetal, 1.5f));
    return pan;
}

RgbaImage HandFrame(const GunPose& pose, uint64_t seed) {
    RgbaImage picture = NewHandPicture();
    const Taper stock = StockOf(pose.offset), barrel = BarrelOf(pose.offset);
    DrawTaper(picture, stock, 0, 1, hue::Walnut);
    Rod(picture, barrel.at(0), barrel.at(1), 2 * barrel.halfWidth(0), 2 * barrel.halfWidth(1), Gunmetal);
    for (float t : {0.45f, 0.75f}) Rod(picture, barrel.at(t), barrel.at(t + 0.03f), 2 * barrel.halfWidth(t) + 3, 2 * barrel.halfWidth(t) + 3, hue::Brass);
    const Point muzzle = DrawBell(picture, barrel);
    const Point pan = DrawLock(picture, stock);
    DrawHand(picture, {stock.at(0.26f, 0.85f), stock.direction(), 26, 214 + pose.offset.x});
    if (pose.flash) {
        Flare(picture, muzzle, 50, 11, 0.2f, fire::Orange, seed);
        Flare(picture, muzzle, 30, 7, 0.5f, fire::Orange, seed + 3);
        Flare(picture, {pan.x, pan.y - 4}, 11, 6, 0, fire::Orange, seed + 1);
    }
    if (pose.smoke > 0) {
        const float rise = 8 * (pose.smoke - 1);
        Smoke(picture, {muzzle.x, muzzle.y - 8 - rise}, 26 + 12 * pose.smoke, static_cast<int>(12 / pose.smoke), 0.34f + 0.12f * pose.smoke,
              seed + 2);
    }
    return picture;
}

RgbaImage FloorPicture() {
    RgbaImage picture = NewPicture(48, 16);
    FillPolygon(picture, {{1, 9}, {8, 11}, {26, 11}, {30, 13}, {30, 16}, {24, 14}, {8, 16}, {1, 16}}, hue::Walnut);
    Rod(picture, {8, 11}, {40, 10}, 4, 3, Gunmetal);
    FillPolygon(picture, {{38, 9}, {47, 6}, {47, 15}, {38, 12}}, hue::Brass);
    Ellipse(picture, 24, 10, 2, 2, Shade(Gunmetal, 1.4f));
    return picture;
}

}  // namespace

WeaponPictures Blunderbuss() {
    WeaponPictures pictures{FloorPicture(), {}};
    const GunPose poses[] = {{{0, 0}}, {{0, 0}, true}, {{8, 16}, false, 1}, {{4, 8}, false, 1.6f}, {{0, 0}, false, 2.2f}};
    uint64_t seed = 700;
    for (const GunPose& pose : poses) pictures.hand.push_back(HandFrame(pose, seed += 10));
    return pictures;
}
