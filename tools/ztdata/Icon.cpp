/*
 * Paints the desktop icon at Oversampling times its size, in layers: the sky gradient, the moon
 * and its glow, the hills, then the tower. CutTile then clears everything outside the rounded tile
 * and draws a rim, and Shrunk averages it back down to the requested size. Every position is a
 * fraction of the side `s`, so the layout is the same at each size. WriteIcons does this for each
 * entry of IconSizes and writes the result into a hicolor folder tree.
 */
#include "Icon.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Painter.h"
#include "ToolError.h"

namespace {

constexpr int Oversampling = 4;
// Both are fractions of the side: a 1/16 border around the tile and a corner radius of 0.2.
constexpr float Margin = 1.0f / 16, Corner = 0.2f;

// Night over the valley, as on the title screen: deep blue above, haze low down.
Rgb NightSky(float v) { return Mix({0.03f, 0.03f, 0.09f}, {0.24f, 0.21f, 0.30f}, std::min(1.0f, v * v * 1.3f)); }

// Whether (u, v) lies on the rounded tile.
bool OnTile(float u, float v) {
    // inner = 1 - 2*(0.0625 + 0.2) = 0.475 is the side of the central square. The tile is every
    // point within Corner of that square, so it spans 0.0625 to 0.9375 with rounded corners.
    const float inner = 1 - 2 * (Margin + Corner);
    // Each axis gives how far the point lies outside the inner square, with 0 when it is inside.
    const float dx = std::max(0.0f, std::abs(u - 0.5f) - inner / 2), dy = std::max(0.0f, std::abs(v - 0.5f) - inner / 2);
    return dx * dx + dy * dy <= Corner * Corner;
}

void Tower(RgbaImage& picture, float s) {
    const Rgb dark{0.02f, 0.02f, 0.04f};
    const float left = 0.50f * s, right = 0.74f * s, top = 0.42f * s;
    FillRect(picture, static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(s), dark);
    const float middle = (left + right) / 2, half = (right - left) / 2 + 0.04f * s;
    // The roof is a triangle from an apex at 0.16*s that widens row by row to `half` at the wall
    // top. `half` is 0.04*s wider than the walls, so the roof overhangs them as eaves.
    for (int y = static_cast<int>(0.16f * s); y < static_cast<int>(top); ++y) {
        const float w = half * (static_cast<float>(y) - 0.16f * s) / (top - 0.16f * s);
        FillRect(picture, static_cast<int>(middle - w), y, static_cast<int>(middle + w), y, dark);
    }
    Ellipse(picture, middle, 0.56f * s, 0.035f * s, 0.07f * s, hue::Amber);
    Glow(picture, middle, 0.56f * s, 0.16f * s, hue::Amber, 0.35f);
}

void Hills(RgbaImage& picture, float s) {
    for (int x = 0; x < picture.width; ++x) {
        const float u = static_cast<float>(x) / s;
        // The ridge line wavers between 0.75 and 0.85 of the side; every pixel below it in the
        // column is filled.
        const float ridge = (0.80f + 0.05f * std::sin(u * 7.0f + 1.0f)) * s;
        FillRect(picture, x, static_cast<int>(ridge), x, picture.height - 1, {0.06f, 0.06f, 0.08f});
    }
}

// The tile's shape cut out of the picture, with a thin lit rim of stone.
void CutTile(RgbaImage& picture, float s) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Samples each pixel at its centre.
            const float u = (static_cast<float>(x) + 0.5f) / s, v = (static_cast<float>(y) + 0.5f) / s;
            if (!OnTile(u, v))
                MakeTransparent(picture, x, y);
            else if (!OnTile(u + 0.03f, v) || !OnTile(u - 0.03f, v) || !OnTile(u, v + 0.03f) || !OnTile(u, v - 0.03f))
                Put(picture, x, y, Shade(hue::Stone, u + v < 1 ? 1.3f : 0.7f));
        }
}

// Each block of factor x factor pixels averaged, colours weighted by their
// opacity.
RgbaImage Shrunk(const RgbaImage& picture, int factor) {
    // Integer division drops any leftover rows or columns; IconPicture's side is an exact multiple
    // of the factor, so none are lost there.
    RgbaImage small = BlankImage(picture.width / factor, picture.height / factor, 0);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint8_t* p = picture.at(x * factor + dx, y * factor + dy);
                    // Colours are weighted by alpha so that transparent pixels outside the tile do
                    // not darken the edge pixels toward black.
                    for (int c = 0; c < 3; ++c) sum[c] += static_cast<float>(p[c]) * p[3];
                    sum[3] += p[3];
                }
            uint8_t* out = small.at(x, y);
            // A block with no opacity at all gets colour 0 instead of dividing by zero.
            for (int c = 0; c < 3; ++c) out[c] = sum[3] > 0 ? static_cast<uint8_t>(std::lround(sum[c] / sum[3])) : 0;
            // The output alpha is the block's mean alpha, which softens the tile edge.
            out[3] = static_cast<uint8_t>(std::lround(sum[3] / static_cast<float>(factor * factor)));
        }
    return small;
}

}  // namespace

RgbaImage IconPicture(int size) {
    const int side = size * Oversampling;
    const float s = static_cast<float>(side);
    RgbaImage picture = NewPicture(side, side);
    PaintEach(picture, [s](int, int y) { return NightSky(static_cast<float>(y) / s); });
    Ellipse(picture, 0.30f * s, 0.30f * s, 0.11f * s, 0.11f * s, {0.88f, 0.88f, 0.80f});
    Glow(picture, 0.30f * s, 0.30f * s, 0.32f * s, {0.25f, 0.25f, 0.30f}, 0.6f);
    Hills(picture, s);
    Tower(picture, s);
    CutTile(picture, s);
    return Shrunk(picture, Oversampling);
}

void WriteIcons(const std::string& folder) {
    for (const int size : IconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = std::filesystem::path(folder) / "hicolor" / name / "apps";
        std::filesystem::create_directories(apps);
        // An empty string from WritePng means the write succeeded; any other string is passed to
        // Fail.
        const std::string failure = WritePng((apps / "zt.png").string(), IconPicture(size));
        if (!failure.empty()) Fail(failure);
    }
}
