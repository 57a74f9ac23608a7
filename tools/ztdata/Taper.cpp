/*
 * Interpolates a body linearly from its near end to its far end. DrawTaper fills the quadrilateral
 * between two stations along it. Each pixel is then shaded by its offset from the axis on its own
 * row.
 */
#include "Taper.h"

#include <cmath>

Point Taper::at(float t, float aside) const {
    return {near_.x + (far_.x - near_.x) * t + aside * halfWidth(t), near_.y + (far_.y - near_.y) * t};
}

Point Taper::direction() const {
    const float length = std::hypot(far_.x - near_.x, far_.y - near_.y);
    return {(far_.x - near_.x) / length, (far_.y - near_.y) / length};
}

void DrawTaper(RgbaImage& picture, const Taper& taper, float from, float to, Rgb colour) {
    FillPolygon(picture, {taper.at(from, -1), taper.at(to, -1), taper.at(to, 1), taper.at(from, 1)}, [&](int x, int y) {
        // along maps the pixel's row to t, and across is the pixel's offset from the axis in half
        // widths. The middle band, under 0.45 either side, forms the lit top.
        const float t = taper.along(y);
        const float across = (static_cast<float>(x) + 0.5f - taper.at(t).x) / taper.halfWidth(t);
        if (std::abs(across) < 0.45f) return Shade(colour, 1.25f - 0.4f * std::abs(across));
        return Shade(colour, across < 0 ? 0.95f : 0.6f);
    });
}
