/*
 * Rasterises lit solids by testing each pixel centre against the shape and shading it with
 * RoundLight. RoundLight is given the pixel's offset measured in radii or half widths. Ball, Shaft
 * and Rod work in those normalised offsets. Crystal instead builds four triangular facets and
 * passes them to FillPolygon. The constant-colour FillPolygon wraps its colour in the painting
 * callback of the general one.
 */
#include "Solids.h"

#include <algorithm>
#include <cmath>

void Ball(RgbaImage& picture, float cx, float cy, float rx, float ry, Rgb colour) {
    // Scans the box around the ellipse and measures each pixel centre in radii. With rx 4, a
    // centre 2 pixels right of cx gives dx 0.5, and a pixel is drawn only where dx²+dy² is at most
    // 1.
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx, dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1) Put(picture, x, y, Clamped(Shade(colour, RoundLight(dx, dy))));
        }
}

void Shaft(RgbaImage& picture, int left, int right, int top, int bottom, Rgb colour) {
    for (int x = left; x <= right; ++x) {
        // across runs from -1 to 1 over the pixel centres, so left 0 and right 3 give -0.75,
        // -0.25, 0.25 and 0.75. The light varies only across the width.
        const float across = (static_cast<float>(x - left) + 0.5f) / static_cast<float>(right - left + 1) * 2 - 1;
        for (int y = top; y <= bottom; ++y) Put(picture, x, y, Clamped(Shade(colour, RoundLight(across, 0))));
    }
}

void Rod(RgbaImage& picture, Point from, Point to, float width0, float width1, Rgb colour) {
    const float ax = to.x - from.x, ay = to.y - from.y;
    const float length2 = ax * ax + ay * ay;
    // A zero-length rod has no axis, and length2 would divide by zero below.
    if (length2 <= 0) return;
    const float reach = std::max(width0, width1) / 2 + 1;
    const int left = static_cast<int>(std::min(from.x, to.x) - reach), right = static_cast<int>(std::max(from.x, to.x) + reach);
    const int top = static_cast<int>(std::min(from.y, to.y) - reach), bottom = static_cast<int>(std::max(from.y, to.y) + reach);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = static_cast<float>(x) + 0.5f - from.x, py = static_cast<float>(y) + 0.5f - from.y;
            // t projects the pixel centre onto the axis, 0 at from and 1 at to. Skipping pixels
            // outside that range cuts the ends square.
            const float t = (px * ax + py * ay) / length2;
            if (t < 0 || t > 1) continue;
            // The width is interpolated along t, so width0 4 and width1 2 give half 1.5 at t 0.5.
            // dx and dy are the offset from the axis in those half widths.
            const float half = (width0 + (width1 - width0) * t) / 2;
            const float dx = (px - t * ax) / half, dy = (py - t * ay) / half;
            if (dx * dx + dy * dy <= 1) Put(picture, x, y, Clamped(Shade(colour, RoundLight(dx, dy))));
        }
}

void Crystal(RgbaImage& picture, Point centre, float size, float glow) {
    const Point top{centre.x, centre.y - size * 1.6f}, bottom{centre.x, centre.y + size * 1.1f};
    const Point left{centre.x - size * 0.75f, centre.y - size * 0.1f}, right{centre.x + size * 0.75f, centre.y - size * 0.1f};
    // glow shifts the hue toward ice blue and brightens every facet. The upper left facet stays
    // lightest and the lower right darkest.
    const Rgb colour = Mix(hue::Arcane, hue::IceBlue, glow);
    FillPolygon(picture, {top, left, centre}, Clamped(Shade(colour, 1.3f + 0.4f * glow)));
    FillPolygon(picture, {top, centre, right}, Shade(colour, 0.85f + 0.3f * glow));
    FillPolygon(picture, {left, bottom, centre}, Shade(colour, 1.0f + 0.3f * glow));
    FillPolygon(picture, {centre, bottom, right}, Shade(colour, 0.55f + 0.3f * glow));
    const float spark = size * (0.18f + 0.2f * glow);
    Ellipse(picture, centre.x - size * 0.2f, centre.y - size * 0.35f, spark, spark, Mix(hue::IceBlue, {1, 1, 1}, 0.6f + 0.4f * glow));
}

void FillPolygon(RgbaImage& picture, const std::vector<Point>& corners, const std::function<Rgb(int x, int y)>& paint) {
    float left = picture.width, right = 0, top = picture.height, bottom = 0;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x), right = std::max(right, corner.x);
        top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
    }
    for (int y = std::max(0, static_cast<int>(top)); y <= std::min(picture.height - 1, static_cast<int>(bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(left)); x <= std::min(picture.width - 1, static_cast<int>(right)); ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            bool inside = false;
            // This is an even-odd crossing test on a ray running right from the pixel centre. j
            // trails i, so every edge is checked once, the closing last-to-first edge included,
            // and the strict y comparison counts a shared vertex only once.
            for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const Point a = corners[i], b = corners[j];
                if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
            }
            if (inside) Put(picture, x, y, paint(x, y));
        }
}

void FillPolygon(RgbaImage& picture, const std::vector<Point>& corners, Rgb colour) {
    FillPolygon(picture, corners, [colour](int, int) { return colour; });
}
