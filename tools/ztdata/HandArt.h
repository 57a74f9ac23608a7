#pragma once
// The player's armoured hand in the first-person weapon pictures: a
// forearm in a leather sleeve and iron vambrace reaching up from below the
// bottom edge, and a gauntleted fist closed round a grip. Every hand
// picture has the same size, and its bottom rows meet the bottom of the view.

#include "Solids.h"

constexpr int HandWidth = 224, HandHeight = 168;

RgbaImage NewHandPicture();

// A fist closed round a grip at `grip` that runs along `along` (a unit
// vector), its knuckles lined up with the grip on the left of it as seen
// looking along; the forearm comes up from below the bottom edge at `elbowX`.
struct HandPose {
    Point grip;
    Point along;
    float size = 22;
    float elbowX = 0;
};

// Drawn after the weapon: the fist and forearm lie over it.
void DrawHand(RgbaImage& picture, const HandPose& pose);

// The point `distance` from `from` along the unit vector `along`, moved
// `aside` across it (to its right as seen looking along).
Point Along(Point from, Point along, float distance, float aside = 0);
// The unit vector at `angle` radians clockwise from straight up.
Point Heading(float angle);
