// The crossbow and the repeater, seen from behind in the hand: a stock
// narrowing away from the viewer, the prod across its front, the string
// drawn back to the nut and a bolt in the groove. The repeater adds a
// magazine of quarrels on the stock and a crank lever at its right side.

#include <cmath>

#include "HandArt.h"
#include "Taper.h"
#include "WeaponPictures.h"

namespace {

constexpr Rgb Cord{0.86f, 0.82f, 0.70f};

struct CrossbowKind {
    float prodReach;  // half the prod's width across
    float prodWidth;
    Rgb prod;
    bool magazine;
    float boltFrom, boltTo, boltWidth;  // where along the stock the loaded bolt lies, and how thick
};

constexpr CrossbowKind Heavy{96, 9, hue::Steel, false, 0.42f, 1.0f, 5};
constexpr CrossbowKind Quick{62, 8, hue::DarkWood, true, 0.76f, 0.98f, 3};

// One frame: where the crossbow is, how far back the string is drawn
// (0 loose, 1 at the nut), the bolt in place or not and the crank lever's
// angle (0 forward along the stock).
struct CrossbowPose {
    Point offset;
    float draw = 1;
    bool bolt = true;
    float lever = 0;
};

// The stock from below the bottom edge to its front end.
Taper Stock(Point offset) { return Taper({128 + offset.x, 176 + offset.y}, {98 + offset.x, 40 + offset.y}, 36, 7); }

// The groove for the bolt runs down the stock's middle.
void DrawStock(RgbaImage& picture, const Taper& stock) {
    DrawTaper(picture, stock, 0, 1, hue::Walnut);
    Line(picture, stock.at(0.02f).x, stock.at(0.02f).y, stock.at(1).x, stock.at(1).y, 2, Shade(hue::Walnut, 0.35f));
    // The stirrup at the front, for a foot to hold the bow down while spanning it.
    Arc(picture, stock.at(1).x, stock.at(1).y - 4, 9, -1.6f, 1.6f, 2.5f, Shade(hue::Steel, 0.8f));
}

// The prod's bent centre line: `bend` pixels nearer the viewer at its tips.
Point ProdPoint(const Taper& stock, const CrossbowKind& kind, float u, float bend) {
    const Point middle = stock.at(0.86f);
    return {middle.x + u * kind.prodReach, middle.y + bend * u * u};
}

void DrawProdAndString(RgbaImage& picture, const Taper& stock, const CrossbowKind& kind, float draw) {
    const float bend = 6 + 10 * draw;
    for (int k = -8; k < 8; ++k) {
        const float u0 = static_cast<float>(k) / 8, u1 = static_cast<float>(k + 1) / 8;
        const float w0 = kind.prodWidth * (1 - 0.45f * std::abs(u0)), w1 = kind.prodWidth * (1 - 0.45f * std::abs(u1));
        Rod(picture, ProdPoint(stock, kind, u0, bend), ProdPoint(stock, kind, u1, bend), w0, w1, kind.prod);
    }
    const Point left = ProdPoint(stock, kind, -1, bend), right = ProdPoint(stock, kind, 1, bend);
    const Point nut = stock.at(0.86f - 0.46f * draw);
    Line(picture, left.x, left.y, nut.x, nut.y, 1.5f, Cord);
    Line(picture, nut.x, nut.y, right.x, right.y, 1.5f, Cord);
    const Point binding = stock.at(0.86f);
    Ball(picture, binding.x, binding.y, 9, 6, Shade(hue::Steel, 0.7f));
}

void DrawBolt(RgbaImage& picture, const Taper& stock, float from, float to, float width) {
    const Point back = stock.at(from), front = stock.at(to);
    Rod(picture, back, front, width, width * 0.7f, hue::Ashwood);
    const Point head = stock.at(to + 0.06f);
    FillPolygon(picture, {{front.x - width, front.y}, head, {front.x + width, front.y}}, hue::Steel);
    for (float side : {-1.0f, 1.0f}) {
        const Point vane = stock.at(from + 0.12f);
        FillPolygon(picture, {back, vane, {vane.x + side * width * 1.2f, vane.y + 4}, {back.x + side * width * 2.4f, back.y}},
                    Shade(hue::Fletching, side < 0 ? 1.2f : 0.8f));
    }
}

// The repeater's box of quarrels on the stock, and its crank lever.
void DrawMagazine(RgbaImage& picture, const Taper& stock, float lever) {
    constexpr float Rise = 20;
    const Point nearLeft = stock.at(0.5f, -0.8f), nearRight = stock.at(0.5f, 0.8f);
    const Point farLeft = stock.at(0.78f, -0.8f), farRight = stock.at(0.78f, 0.8f);
    auto raised = [](Point p, float by) { return Point{p.x, p.y - by}; };
    FillPolygon(picture, {raised(nearLeft, Rise), raised(farLeft, Rise * 0.8f), raised(farRight, Rise * 0.8f), raised(nearRight, Rise)},
                Shade(hue::Wood, 1.15f));
    FillPolygon(picture, {nearLeft, raised(nearLeft, Rise), raised(nearRight, Rise), nearRight}, Shade(hue::Wood, 0.8f));
    for (int k = 0; k < 3; ++k) {
        const Point tip = raised(stock.at(0.58f + 0.08f * static_cast<float>(k), -0.3f + 0.3f * static_cast<float>(k)), Rise * 0.9f);
        Ball(picture, tip.x, tip.y, 2.5f, 1.5f, hue::Steel);
    }
    const Point pivot = raised(stock.at(0.74f, 0.9f), Rise * 0.5f);
    const Point handle = Along(pivot, Heading(2.75f - lever), 74);
    Rod(picture, pivot, handle, 6, 5, Shade(hue::Steel, 0.9f));
    Ball(picture, handle.x, handle.y, 7, 7, hue::DarkWood);
    Ball(picture, pivot.x, pivot.y, 5, 5, hue::Steel);
}

RgbaImage HandFrame(const CrossbowKind& kind, const CrossbowPose& pose) {
    RgbaImage picture = NewHandPicture();
    const Taper stock = Stock(pose.offset);
    DrawStock(picture, stock);
    DrawProdAndString(picture, stock, kind, pose.draw);
    if (pose.bolt) DrawBolt(picture, stock, kind.boltFrom, kind.boltTo, kind.boltWidth);
    if (kind.magazine) DrawMagazine(picture, stock, pose.lever);
    DrawHand(picture, {stock.at(0.24f, 0.85f), stock.direction(), 26, 212 + pose.offset.x});
    return picture;
}

// The crossbow lying on the floor, seen from the side and a little above:
// the prod crosses the stock's front as a shallow V, its string drawn back.
RgbaImage FloorPicture(const CrossbowKind& kind) {
    RgbaImage picture = NewPicture(40, 24);
    const float stockY = 18, prodX = 35, nutX = 16;
    Rod(picture, {1, stockY + 1}, {38, stockY - 1}, 6, 4, hue::Walnut);
    const Point upper{prodX - 5, stockY - 12 * kind.prodReach / Heavy.prodReach}, lower{prodX - 5, stockY + 5};
    Rod(picture, upper, {prodX, stockY - 1}, 2, 3, kind.prod);
    Rod(picture, {prodX, stockY - 1}, lower, 3, 2, kind.prod);
    Line(picture, upper.x, upper.y, nutX, stockY - 2, 1, Cord);
    Line(picture, lower.x, lower.y, nutX, stockY - 2, 1, Cord);
    if (kind.magazine) {
        FillRect(picture, 17, 6, 27, 15, hue::Wood);
        Bevel(picture, 17, 6, 27, 15, 2, 0.35f);
        Rod(picture, {27, 9}, {9, 12}, 2, 2, hue::Steel);
        Ball(picture, 9, 12, 2, 2, hue::DarkWood);
    }
    return picture;
}

}  // namespace

WeaponPictures Crossbow() {
    WeaponPictures pictures{FloorPicture(Heavy), {}};
    for (const CrossbowPose& pose : {CrossbowPose{{0, 0}, 1, true}, CrossbowPose{{0, -6}, 0, false},
                                     CrossbowPose{{6, 34}, 0.5f, false}, CrossbowPose{{3, 16}, 1, false}})
        pictures.hand.push_back(HandFrame(Heavy, pose));
    return pictures;
}

WeaponPictures Repeater() {
    WeaponPictures pictures{FloorPicture(Quick), {}};
    for (const CrossbowPose& pose :
         {CrossbowPose{{0, 0}, 1, true, 0}, CrossbowPose{{0, -5}, 0, false, 0}, CrossbowPose{{2, 6}, 0.5f, false, 2.1f}})
        pictures.hand.push_back(HandFrame(Quick, pose));
    return pictures;
}
