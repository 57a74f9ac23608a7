/*
 * Pixel drawing on RgbaImage, where a pixel counts as opaque at alpha 128 or more and every write
 * through Put clips to the picture and sets alpha to 255. The shapes measure each pixel centre's
 * distance from their edge and turn it into a weight with EdgeWeight, which Blend applies as a mix
 * over opaque pixels but as all or nothing over transparent ones. The whole-picture functions
 * build a new picture and copy into it, leaving the source unchanged.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamping before scaling makes out-of-range colours saturate rather than wrap; 0.5 gives 127.5,
// rounded to 128.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

bool Inside(const RgbaImage& picture, int x, int y) { return x >= 0 && y >= 0 && x < picture.width && y < picture.height; }

// With softness 1 this is a one-pixel ramp: a centre on the edge (distance 0) gets 0.5, half a
// pixel inside gets 1, half a pixel outside gets 0.
float EdgeWeight(float distance, float softness) { return std::clamp(0.5f - distance / softness, 0.0f, 1.0f); }

}  // namespace

RgbaImage NewPicture(int width, int height) { return BlankImage(width, height, 0); }

Rgb ColourAt(const RgbaImage& picture, int x, int y) {
    const uint8_t* pixel = picture.at(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

// Outside the picture counts as transparent, so neighbours past the border need no bounds check of
// their own.
bool Opaque(const RgbaImage& picture, int x, int y) { return Inside(picture, x, y) && picture.at(x, y)[3] >= 128; }

void Put(RgbaImage& picture, int x, int y, Rgb colour) {
    if (!Inside(picture, x, y)) return;
    uint8_t* pixel = picture.at(x, y);
    pixel[0] = Byte(colour.r);
    pixel[1] = Byte(colour.g);
    pixel[2] = Byte(colour.b);
    pixel[3] = 255;
}

void Blend(RgbaImage& picture, int x, int y, Rgb colour, float alpha) {
    if (!Inside(picture, x, y) || alpha <= 0) return;
    if (!Opaque(picture, x, y)) {
        // Over transparency an edge is either in or out: keyed pictures have no half-covered pixels.
        if (alpha >= 0.5f) Put(picture, x, y, colour);
        return;
    }
    Put(picture, x, y, Mix(ColourAt(picture, x, y), colour, std::min(alpha, 1.0f)));
}

void MakeTransparent(RgbaImage& picture, int x, int y) {
    // All four bytes are zeroed, alpha included, so Opaque is false afterwards.
    if (Inside(picture, x, y)) std::fill_n(picture.at(x, y), 4, 0);
}

// `paint` receives integer pixel coordinates, row by row from the top, and every pixel ends
// opaque.
void PaintEach(RgbaImage& picture, const std::function<Rgb(int x, int y)>& paint) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) Put(picture, x, y, paint(x, y));
}

void Recolour(RgbaImage& picture, const std::function<Rgb(Rgb colour, int x, int y)>& change) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (Opaque(picture, x, y)) Put(picture, x, y, change(ColourAt(picture, x, y), x, y));
}

void FillRect(RgbaImage& picture, int x0, int y0, int x1, int y1, Rgb colour) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) Put(picture, x, y, colour);
}

// Each opaque pixel takes the nearer band, top-or-left against bottom-or-right, with ties going to
// the lit side. With width 4 and strength 0.3 a pixel on the left edge gets 1.3, one three pixels
// in gets 1.075, one on the bottom edge gets 0.7, and pixels four or more in from every edge keep
// 1.
void Bevel(RgbaImage& picture, int x0, int y0, int x1, int y1, int width, float strength) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!Opaque(picture, x, y)) continue;
            const int fromTopLeft = std::min(x - x0, y - y0);
            const int fromBottomRight = std::min(x1 - x, y1 - y);
            float factor = 1;
            if (fromTopLeft < width && fromTopLeft <= fromBottomRight)
                factor = 1 + strength * static_cast<float>(width - fromTopLeft) / static_cast<float>(width);
            else if (fromBottomRight < width)
                factor = 1 - strength * static_cast<float>(width - fromBottomRight) / static_cast<float>(width);
            Put(picture, x, y, Shade(ColourAt(picture, x, y), factor));
        }
}

void Ellipse(RgbaImage& picture, float cx, float cy, float rx, float ry, Rgb colour, float alpha) {
    // The box reaches one pixel past the radii so the soft rim is covered.
    for (int y = static_cast<int>(cy - ry) - 1; y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx) - 1; x <= static_cast<int>(cx + rx) + 1; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            // The scaled radius minus 1, times the smaller radius, approximates the distance in
            // pixels from the rim. With rx = ry = 4, a centre 4 away gets 0 (weight 0.5) and one
            // 3.5 away gets -0.5 (weight 1).
            const float distance = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(rx, ry);
            Blend(picture, x, y, colour, alpha * EdgeWeight(distance, 1.0f));
        }
}

void Line(RgbaImage& picture, float x0, float y0, float x1, float y1, float width, Rgb colour, float alpha) {
    const float length2 = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
    const int left = static_cast<int>(std::min(x0, x1) - width) - 1, right = static_cast<int>(std::max(x0, x1) + width) + 1;
    const int top = static_cast<int>(std::min(y0, y1) - width) - 1, bottom = static_cast<int>(std::max(y0, y1) + width) + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Clamping the projection to the segment gives the stroke round caps. A zero-length
            // segment gives t = 0 and draws a round dot at (x0, y0).
            float t = length2 > 0 ? ((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / length2 : 0;
            t = std::clamp(t, 0.0f, 1.0f);
            const float dx = px - (x0 + t * (x1 - x0)), dy = py - (y0 + t * (y1 - y0));
            const float distance = std::sqrt(dx * dx + dy * dy) - width / 2;
            Blend(picture, x, y, colour, alpha * EdgeWeight(distance, 1.0f));
        }
}

void Arc(RgbaImage& picture, float cx, float cy, float radius, float from, float to, float width, Rgb colour) {
    // The arc is split into about one straight piece per three pixels of length. Radius 100 over 1
    // radian gives 33 pieces, and every arc gets at least one.
    const int pieces = std::max(1, static_cast<int>(std::abs(to - from) * radius / 3));
    for (int k = 0; k < pieces; ++k) {
        const float a0 = from + (to - from) * static_cast<float>(k) / static_cast<float>(pieces);
        const float a1 = from + (to - from) * static_cast<float>(k + 1) / static_cast<float>(pieces);
        // Picture y grows downward, so angle 0 lands at (cx, cy - radius) and pi/2 at (cx +
        // radius, cy).
        Line(picture, cx + radius * std::sin(a0), cy - radius * std::cos(a0), cx + radius * std::sin(a1),
             cy - radius * std::cos(a1), width, colour);
    }
}

void Glow(RgbaImage& picture, float cx, float cy, float radius, Rgb colour, float strength) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Only opaque pixels brighten, so a glow never spreads into transparent parts.
            if (distance >= radius || !Opaque(picture, x, y)) continue;
            const float weight = (1 - distance / radius) * (1 - distance / radius) * strength;
            Put(picture, x, y, Clamped(Add(ColourAt(picture, x, y), Shade(colour, weight))));
        }
}

float RoundLight(float dx, float dy) {
    const float facing = std::clamp(-(dx + dy) * 0.5f, -1.0f, 1.0f);
    // The centre gives 0.9. (-0.5, -0.5) gives 0.9 + 0.175 - 0.1 = 0.975, and (0.5, 0.5) gives 0.9
    // - 0.175 - 0.1 = 0.625.
    return 0.9f + 0.35f * facing - 0.2f * std::min(1.0f, dx * dx + dy * dy);
}

RgbaImage Transposed(const RgbaImage& picture) {
    RgbaImage result = NewPicture(picture.height, picture.width);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) std::copy_n(picture.at(x, y), 4, result.at(y, x));
    return result;
}

RgbaImage MirroredX(const RgbaImage& picture) {
    RgbaImage result = NewPicture(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) std::copy_n(picture.at(x, y), 4, result.at(picture.width - 1 - x, y));
    return result;
}

RgbaImage Halved(const RgbaImage& picture) {
    // Integer halving drops an odd last row or column.
    RgbaImage result = NewPicture(picture.width / 2, picture.height / 2);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x) {
            Rgb sum;
            int opaque = 0;
            for (int k = 0; k < 4; ++k) {
                const int sx = 2 * x + (k & 1), sy = 2 * y + (k >> 1);
                if (!Opaque(picture, sx, sy)) continue;
                sum = Add(sum, ColourAt(picture, sx, sy));
                ++opaque;
            }
            // Only the opaque pixels are averaged, so transparent neighbours don't darken edges:
            // three opaque pixels give their sum times one third.
            if (opaque >= 2) Put(result, x, y, Shade(sum, 1.0f / static_cast<float>(opaque)));
        }
    return result;
}

// Source pixels below alpha 128 are skipped and the rest are written fully opaque. Parts falling
// off the target are clipped by Put.
void Stamp(RgbaImage& target, const RgbaImage& source, int x, int y) {
    for (int sy = 0; sy < source.height; ++sy)
        for (int sx = 0; sx < source.width; ++sx)
            if (Opaque(source, sx, sy)) Put(target, x + sx, y + sy, ColourAt(source, sx, sy));
}
