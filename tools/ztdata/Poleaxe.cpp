// The pole axe: an ash haft with iron langets, a crescent blade, a top
// spike and a back hook. The hand swings it from the right across to the
// lower left.

#include <algorithm>
#include <cmath>

#include "HandArt.h"
#include "WeaponPictures.h"

namespace {

constexpr Rgb Ash{0.50f, 0.34f, 0.19f};

// The blade's curved cutting edge as (along, aside) points about the head,
// from the lower horn to the upper.
std::vector<Point> CuttingEdge() {
    std::vector<Point> edge;
    for (int k = 0; k <= 8; ++k) {
        const float t = static_cast<float>(k) / 8;
        edge.push_back({-30 + 58 * t, -40 - 9 * std::sin(3.14159f * t)});
    }
    return edge;
}

// The crescent blade: from the socket out to the lower horn, along the
// edge to the upper horn and back.
std::vector<Point> BladeCorners() {
    std::vector<Point> corners = {{12, -6}, {-14, -6}, {-26, -24}};
    for (const Point& point : CuttingEdge()) corners.push_back(point);
    corners.push_back({18, -26});
    return corners;
}

// The back hook as (along, aside) corners about the head.
const std::vector<Point> HookCorners = {{6, 5}, {-2, 20}, {-10, 28}, {-4, 5}};

std::vector<Point> Placed(const std::vector<Point>& corners, Point head, Point along, float scale) {
    std::vector<Point> placed;
    for (const Point& corner : corners) placed.push_back(Along(head, along, corner.x * scale, corner.y * scale));
    return placed;
}

// The whole axe from `butt` to `head`; the head is `scale` times its full size.
void DrawPoleaxe(RgbaImage& picture, Point butt, Point head, float scale) {
    const float length = std::hypot(head.x - butt.x, head.y - butt.y);
    const Point along{(head.x - butt.x) / length, (head.y - butt.y) / length};
    Rod(picture, butt, head, 12 * scale, 10 * scale, Ash);
    Rod(picture, Along(head, along, 4 * scale), Along(head, along, 34 * scale), 8 * scale, 1, hue::Steel);
    FillPolygon(picture, Placed(BladeCorners(), head, along, scale), [&](int x, int y) {
        const float across = (static_cast<float>(x) - head.x) * along.y - (static_cast<float>(y) - head.y) * along.x;
        return Shade(hue::Steel, 0.75f + 0.55f * std::clamp(across / (46 * scale), 0.0f, 1.0f));
    });
    const std::vector<Point> edge = Placed(CuttingEdge(), head, along, scale);
    for (size_t k = 1; k < edge.size(); ++k) Line(picture, edge[k - 1].x, edge[k - 1].y, edge[k].x, edge[k].y, 2.5f * scale, Shade(hue::Steel, 1.7f));
    FillPolygon(picture, Placed(HookCorners, head, along, scale), Shade(hue::Steel, 0.75f));
    Rod(picture, Along(head, along, -42 * scale), Along(head, along, 8 * scale), 15 * scale, 14 * scale, Shade(hue::Steel, 0.8f));
    for (float at : {-42.0f, -4.0f}) Rod(picture, Along(head, along, at * scale), Along(head, along, (at + 4) * scale), 17 * scale, 17 * scale, hue::Steel);
}

// One pose of the axe in hand: the haft through the fist at `grip`, the
// head up it at `angle`; a swing leaves streaks behind the head.
struct AxePose {
    Point grip;
    float angle;
    float elbowX;
    float streakFrom;  // the angle the swing started from, or the pose's own
};

RgbaImage HandFrame(const AxePose& pose) {
    constexpr float Reach = 100, Below = 60;
    RgbaImage picture = NewHandPicture();
    const Point along = Heading(pose.angle);
    for (int k = 0; k < 4 && pose.streakFrom != pose.angle; ++k)
        Arc(picture, pose.grip.x, pose.grip.y, Reach + 12 - 9 * static_cast<float>(k), pose.streakFrom, pose.angle, 1.5f,
            Shade({0.85f, 0.87f, 0.9f}, 0.55f - 0.1f * static_cast<float>(k)));
    DrawPoleaxe(picture, Along(pose.grip, along, -Below), Along(pose.grip, along, Reach), 1);
    DrawHand(picture, {pose.grip, along, 26, pose.elbowX});
    return picture;
}

}  // namespace

WeaponPictures Poleaxe() {
    WeaponPictures pictures{NewPicture(64, 24), {}};
    DrawPoleaxe(pictures.floor, {2, 20}, {50, 13}, 0.3f);
    const AxePose poses[] = {{{150, 122}, -0.45f, 200, -0.45f},
                             {{170, 134}, 0.3f, 214, 0.3f},
                             {{126, 122}, -1.45f, 196, 0.25f},
                             {{104, 122}, -1.95f, 176, -1.2f},
                             {{136, 128}, -0.8f, 194, -0.8f}};
    for (const AxePose& pose : poses) pictures.hand.push_back(HandFrame(pose));
    return pictures;
}
