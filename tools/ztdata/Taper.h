#pragma once
// A long body seen from behind, as a weapon is held: it narrows in the
// picture from its near end (t = 0) to its far end (t = 1).

#include "Solids.h"

class Taper {
public:
    Taper(Point nearEnd, Point farEnd, float nearHalfWidth, float farHalfWidth)
        : near_(nearEnd), far_(farEnd), nearHalf_(nearHalfWidth), farHalf_(farHalfWidth) {}

    // The point at `t` along the axis, `aside` half widths to the right of it.
    Point at(float t, float aside = 0) const;
    float halfWidth(float t) const { return nearHalf_ + (farHalf_ - nearHalf_) * t; }
    // How far along a picture row lies.
    float along(int y) const { return (near_.y - static_cast<float>(y)) / (near_.y - far_.y); }
    // The unit vector from the near end to the far end.
    Point direction() const;

private:
    Point near_, far_;
    float nearHalf_, farHalf_;
};

// The stretch from `from` to `to` as a squared-off body: a lit top face along
// the middle between a left side in half light and a right side in shadow.
void DrawTaper(RgbaImage& picture, const Taper& taper, float from, float to, Rgb colour);
