/*
 * Draws the armoured hand from rods and balls. DrawHand lays the forearm first and the fist
 * second, so the fist covers the wrist end of the sleeve. Every point is placed with Along,
 * measured from the grip along its direction and across it, so the whole hand turns with `along`
 * and scales with `size`.
 */
#include "HandArt.h"

#include <cmath>

namespace {

constexpr Rgb Plate{0.40f, 0.41f, 0.44f};

void Forearm(RgbaImage& picture, float elbowX, Point wrist, float size) {
    // The elbow lies 2*size below the bottom edge, so the arm enters from outside the picture;
    // with size 22 it sits at y = 168 + 44 = 212.
    const Point elbow{elbowX, static_cast<float>(HandHeight) + 2 * size};
    const float dx = wrist.x - elbow.x, dy = wrist.y - elbow.y, length = std::hypot(dx, dy);
    const Point up{dx / length, dy / length};
    Rod(picture, elbow, wrist, size * 2.7f, size * 1.8f, hue::Leather);
    // The vambrace: an iron plate over the sleeve, a rolled rim at its wrist end.
    const Point rim = Along(elbow, up, length * 0.72f);
    Rod(picture, elbow, rim, size * 2.5f, size * 1.95f, Plate);
    // A band 0.25*size long ending at the rim, drawn brighter than the plate, makes the rolled
    // edge.
    Rod(picture, Along(rim, up, -size * 0.25f), rim, size * 2.1f, size * 2.05f, Shade(Plate, 1.2f));
    // Two stations along the plate times two sides gives four rivets.
    for (float t : {0.4f, 0.58f})
        for (float aside : {-0.65f, 0.65f}) {
            const Point rivet = Along(elbow, up, length * t, aside * size);
            Ball(picture, rivet.x, rivet.y, size * 0.11f, size * 0.11f, Shade(Plate, 1.4f));
        }
}

void Fist(RgbaImage& picture, Point grip, Point along, float size) {
    // The back of the hand sits 0.45*size to the right of the grip line, behind the wrapped
    // fingers.
    const Point back = Along(grip, along, 0, size * 0.45f);
    Ball(picture, back.x, back.y, size * 0.9f, size * 0.95f, hue::Leather);
    // Fingers wrapped round the grip, each with an iron plate over its knuckle.
    for (int k = 0; k < 4; ++k) {
        // For k = 0..3 this gives 0.54, 0.18, -0.18 and -0.54 times size, so the fingers are
        // 0.36*size apart and centred on the grip.
        const float at = size * (0.54f - 0.36f * static_cast<float>(k));
        // Each finger crosses the grip, from its knuckle 0.3*size to the right to its tip 0.5*size
        // to the left.
        const Point knuckle = Along(grip, along, at, size * 0.3f), tip = Along(grip, along, at, -size * 0.5f);
        Rod(picture, knuckle, tip, size * 0.36f, size * 0.32f, Shade(hue::Leather, 1.15f));
        Ball(picture, tip.x, tip.y, size * 0.16f, size * 0.16f, Shade(hue::Leather, 1.15f));
        Rod(picture, knuckle, Along(grip, along, at, size * 0.05f), size * 0.3f, size * 0.28f, Plate);
    }
    // The thumb over the grip, its tip on the first finger.
    Rod(picture, Along(grip, along, size * 0.1f, size * 0.9f), Along(grip, along, size * 0.62f, size * 0.1f), size * 0.42f,
        size * 0.34f, Shade(hue::Leather, 0.95f));
}

}  // namespace

RgbaImage NewHandPicture() { return NewPicture(HandWidth, HandHeight); }

Point Along(Point from, Point along, float distance, float aside) {
    // The aside offset uses (-along.y, along.x), the perpendicular to along. For along (0, -1),
    // straight up in picture coordinates where y grows downward, aside 1 moves +1 in x, which is
    // to the right.
    return {from.x + along.x * distance - along.y * aside, from.y + along.y * distance + along.x * aside};
}

// Angle 0 gives (0, -1), straight up on screen; pi/2 gives (1, 0), to the right.
Point Heading(float angle) { return {std::sin(angle), -std::cos(angle)}; }

void DrawHand(RgbaImage& picture, const HandPose& pose) {
    // The wrist is 0.2*size behind the grip and 0.9*size to its right, under the back of the fist.
    Forearm(picture, pose.elbowX, Along(pose.grip, pose.along, -pose.size * 0.2f, pose.size * 0.9f), pose.size);
    Fist(picture, pose.grip, pose.along, pose.size);
}
