// The ember staff: a blackthorn staff whose iron claw holds a crystal with
// a cold blue fire in it. Casting, the glow swells, flares out as the
// ember leaves and dies down again.

#include "Effects.h"
#include "HandArt.h"
#include "WeaponPictures.h"

namespace {

constexpr Rgb Blackthorn{0.26f, 0.17f, 0.12f};
constexpr Rgb Claw{0.34f, 0.35f, 0.38f};

// Three iron prongs curling up round the crystal from the staff's head.
void DrawClaw(RgbaImage& picture, Point head, Point up, float size) {
    for (float side : {-1.0f, 1.0f}) {
        const Point knee = Along(head, up, size * 0.6f, side * size * 0.9f), tip = Along(head, up, size * 1.7f, side * size * 0.55f);
        Rod(picture, head, knee, 5, 4, Claw);
        Rod(picture, knee, tip, 4, 2, Claw);
    }
    Rod(picture, Along(head, up, -size * 0.4f), Along(head, up, size * 0.3f), 13, 11, Shade(Claw, 1.2f));
}

struct StaffPose {
    float glow;    // the crystal's fire, 0 dim .. 1 full
    float flare;   // the burst round the crystal as the ember leaves, 0 none
    float sparks;  // how far the sparks round the crystal have drifted, 0 none
    float lift;    // the staff raised for the cast
};

RgbaImage HandFrame(const StaffPose& pose, uint64_t seed) {
    RgbaImage picture = NewHandPicture();
    const Point up = Heading(-0.42f);
    const Point grip{152, 140 - pose.lift}, head = Along(grip, up, 74);
    const Point crystal = Along(head, up, 26);
    if (pose.glow > 0.3f) Flare(picture, crystal, 20 + 14 * pose.glow, 10, 0.3f, fire::Blue, seed);
    Rod(picture, Along(grip, up, -110), head, 13, 10, Blackthorn);
    for (float at : {-28.0f, -10.0f}) Rod(picture, Along(grip, up, at), Along(grip, up, at + 5), 15, 15, Shade(Claw, 0.9f));
    DrawClaw(picture, head, up, 16);
    Crystal(picture, crystal, 13, pose.glow);
    if (pose.flare > 0) Flare(picture, crystal, 40 * pose.flare, 12, 0.1f, fire::Blue, seed + 1);
    if (pose.sparks > 0) DrawSpray(picture, crystal, {14, 38, 0.25f, 2, hue::IceBlue}, pose.sparks, seed + 2);
    DrawHand(picture, {grip, up, 26, 206});
    return picture;
}

RgbaImage FloorPicture() {
    RgbaImage picture = NewPicture(56, 20);
    Rod(picture, {1, 17}, {44, 12}, 3, 3, Blackthorn);
    Rod(picture, {42, 12}, {47, 11}, 4, 4, Claw);
    Crystal(picture, {51, 10}, 4, 0.2f);
    return picture;
}

}  // namespace

WeaponPictures EmberStaff() {
    WeaponPictures pictures{FloorPicture(), {}};
    const StaffPose poses[] = {{0, 0, 0.5f, 0}, {0.6f, 0, 0.7f, 6}, {1, 1, 0.9f, 10}, {0.35f, 0, 1, 4}};
    uint64_t seed = 800;
    for (const StaffPose& pose : poses) pictures.hand.push_back(HandFrame(pose, seed += 10));
    return pictures;
}
