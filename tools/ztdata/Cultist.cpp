// The cultist: a hooded figure in a dark red robe edged in black, a dark
// face in the hood with two embers for eyes, pale hands that cast fire.

#include <cmath>

#include "MonsterParts.h"
#include "Painter.h"
#include "Rng.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr int Width = 72, Height = 112, DeathWidth = 112;
constexpr uint64_t Seed = 7101;
constexpr float DeathYaw = -60;

constexpr Rgb Robe{0.42f, 0.07f, 0.07f};
constexpr Rgb Fold{0.30f, 0.05f, 0.05f};
constexpr Rgb Mantle{0.12f, 0.10f, 0.11f};
constexpr Rgb Trim{0.09f, 0.07f, 0.07f};
constexpr Rgb Hand{0.86f, 0.80f, 0.70f};
constexpr Rgb Void{0.05f, 0.03f, 0.03f};
constexpr Rgb Ember{1.00f, 0.55f, 0.15f};
constexpr Rgb Rope{0.55f, 0.45f, 0.30f};
constexpr Rgb Pool{0.30f, 0.03f, 0.03f};

struct Pose {
    float waist = 62;      // height of the waist
    float lean = 0;        // the upper body tipped forward (degrees) about the waist
    float hemSway = 0;     // the hem swung forward
    float hem = 19;        // the hem's half width
    P3 foot[2] = {{-5, 3, 4}, {5, 3, 4}};
    P3 elbow[2], wrist[2];  // before the lean
    float nod = 0;         // the hood tipped forward (degrees)
    float eyes = 1;
    float stride[2] = {0, 0};  // each knee forward
};

float Side(int side) { return side == 0 ? -1.0f : 1.0f; }

// A ring of beads around the vertical axis at `height`.
void Ring(Puppet& puppet, float height, float radius, float bead, Rgb colour, float sway) {
    for (int k = 0; k < 24; ++k) {
        const float angle = 2 * Pi * static_cast<float>(k) / 24;
        puppet.ball({radius * std::sin(angle), height, radius * std::cos(angle) + sway}, bead, colour, 0.05f);
    }
}

Puppet Build(const Pose& pose) {
    Puppet puppet;
    for (const P3& foot : pose.foot) puppet.limb(foot - P3{0, 0, 2}, foot + P3{0, -0.5f, 2.5f}, 3.4f, 3.0f, Trim, 0.1f);
    // The robe: an A-line from the waist to the floor, fluted by folds, its
    // hem and its rope belt.
    const P3 waist{0, pose.waist, 0}, hem{0, 4, pose.hemSway};
    puppet.limb(waist, hem, 11, pose.hem, Robe, 0.12f);
    for (int k = 0; k < 7; ++k) {
        const float angle = 2 * Pi * (static_cast<float>(k) + 0.5f) / 7;
        const P3 way{std::sin(angle), 0, std::cos(angle)};
        puppet.limb(waist + way * 9.5f, hem + way * (pose.hem - 2.0f), 1.8f, 3.2f, Fold, 0.1f);
    }
    Ring(puppet, 3, pose.hem - 0.8f, 2.6f, Trim, pose.hemSway);
    Ring(puppet, pose.waist, 11.3f, 1.8f, Rope, 0);
    for (int side = 0; side < 2; ++side)  // the legs pressing the robe as they stride
        puppet.ball({Side(side) * 5, 30, 2 + pose.stride[side]}, 9, Robe, 0.12f);
    puppet.limb(waist + P3{3, -1, 10}, waist + P3{4, -17, 13 + pose.hemSway * 0.3f}, 1.6f, 1.2f, Rope, 0.05f);
    // The upper body, tipped about the waist: chest, shoulders, hood, arms.
    Puppet upper;
    const P3 chest = waist + P3{0, 20, 1}, neck = chest + P3{0, 9, 0};
    upper.limb(waist, chest, 11, 13, Robe, 0.12f);
    upper.limb(chest + P3{-11, 2, 0}, chest + P3{11, 2, 0}, 6, 6, Robe, 0.12f);
    upper.limb(neck + P3{0, -1, -1}, chest + P3{0, 3, -1}, 9, 14.5f, Mantle, 0.1f);  // a black mantle on the shoulders
    upper.ball(chest + P3{0, -10, 12}, 2.2f, hue::Bone, 0.02f);  // a bone amulet
    upper.limb(chest + P3{-4, -2, 13}, chest + P3{0, -9, 12.5f}, 0.7f, 0.7f, Rope, 0);
    upper.limb(chest + P3{4, -2, 13}, chest + P3{0, -9, 12.5f}, 0.7f, 0.7f, Rope, 0);
    Puppet hood;
    const P3 head = neck + P3{0, 6, 1};
    hood.ball(head, 10.5f, Shade(Robe, 0.92f), 0.12f);
    hood.limb(head + P3{0, 3, -3}, head + P3{0, 10, -11}, 7, 1.8f, Shade(Robe, 0.92f), 0.12f);
    hood.limb(head + P3{-7.5f, 5, 5.5f}, head + P3{7.5f, 5, 5.5f}, 2.2f, 2.2f, Trim, 0.05f);  // the hood's black edge
    hood.limb(head + P3{-7.8f, 5, 5.2f}, head + P3{-6.5f, -7, 6.5f}, 2.2f, 2.2f, Trim, 0.05f);
    hood.limb(head + P3{7.8f, 5, 5.2f}, head + P3{6.5f, -7, 6.5f}, 2.2f, 2.2f, Trim, 0.05f);
    hood.ball(head + P3{0, -1, 5.5f}, 7, Void, 0);
    hood.ball(head + P3{0, -6, 8.3f}, 3.2f, Shade(Hand, 0.75f), 0.05f);  // the chin in the hood's shadow
    for (int side = 0; side < 2; ++side)
        if (pose.eyes > 0) hood.shine(head + P3{Side(side) * 2.6f, 0, 11.3f}, 1.3f, Shade(Ember, pose.eyes));
    hood.transform([&](P3 p) { return PitchAbout(p, neck, pose.nod); });
    upper.add(hood);
    for (int side = 0; side < 2; ++side) {
        const P3 shoulder = chest + P3{Side(side) * 12, 2, 0}, elbow = pose.elbow[side], wrist = pose.wrist[side];
        upper.limb(shoulder, elbow, 5, 5, Robe, 0.12f);
        upper.limb(elbow, wrist, 4.5f, 5.8f, Robe, 0.12f);
        const P3 way = (wrist - elbow) * (1 / std::sqrt((wrist - elbow).x * (wrist - elbow).x + (wrist - elbow).y * (wrist - elbow).y +
                                                        (wrist - elbow).z * (wrist - elbow).z));
        upper.limb(wrist - way * 0.5f, wrist, 6.0f, 6.0f, Shade(Robe, 0.55f), 0.05f);  // the cuff
        upper.limb(wrist + way * 1.5f, wrist + way * 6.5f, 3.4f, 2.7f, Hand, 0.05f);
        upper.limb(wrist + way * 6, wrist + way * 8.5f + P3{0, 1, 0}, 1.2f, 0.9f, Hand, 0.05f);  // fingers
    }
    upper.transform([&](P3 p) { return PitchAbout(p, waist, pose.lean); });
    puppet.add(upper);
    return puppet;
}

// Hands clasped in the sleeves at the waist, the hem swinging with the
// hidden legs; frames 1 and 3 are the long steps.
Pose Walking(int frame) {
    const float phase = static_cast<float>(frame) * Pi / 2;
    Pose pose;
    pose.waist = 62 - std::fabs(std::sin(phase));
    pose.hemSway = 2.5f * std::sin(phase) * std::sin(phase);
    for (int side = 0; side < 2; ++side) {
        const float swing = std::sin(phase + (side == 0 ? 0 : Pi));
        pose.foot[side] = {Side(side) * 5, 3 + 2 * std::max(0.0f, std::cos(phase + (side == 0 ? 0 : Pi))), 12 + 9 * swing};
        pose.stride[side] = 6 * swing;
        pose.elbow[side] = {Side(side) * 14, 70, 5 - 3 * swing};
        pose.wrist[side] = {Side(side) * 5, 68, 14 - 3 * swing};
    }
    return pose;
}

Pose Casting(int frame) {
    Pose pose;
    for (int side = 0; side < 2; ++side) {
        if (frame == 0) {  // hands raised before the hood
            pose.elbow[side] = {Side(side) * 16, 82, 9};
            pose.wrist[side] = {Side(side) * 9, 94, 16};
        } else if (frame == 1) {  // parted about the fire
            pose.elbow[side] = {Side(side) * 16, 80, 10};
            pose.wrist[side] = {Side(side) * 11, 86, 18};
        } else {  // lowered, pushed after the shot
            pose.elbow[side] = {Side(side) * 14, 74, 11};
            pose.wrist[side] = {Side(side) * 6, 72, 22};
        }
    }
    pose.lean = frame == 1 ? -6 : frame == 2 ? 8 : 0;
    pose.nod = frame == 0 ? -8 : 0;
    pose.foot[0].z = 9;
    pose.foot[1].z = -3;
    return pose;
}

// The fire between the hands: a bright amber ball that lights the robe.
void Fire(RgbaImage& picture, int frame, const Projection& view) {
    if (frame != 1) return;
    const P3 centre = PitchAbout({0, 84, 23}, {0, 62, 0}, -6);
    const float x = view.screenX(centre), y = view.screenY(centre);
    // Seen from behind, the body hides the fire and only its light shows.
    const bool hidden = view.depth(centre) < -8;
    Glow(picture, x, y, 22, hue::Amber, hidden ? 0.35f : 0.9f);
    if (hidden) return;
    Rng sparks(5000);
    for (int k = 0; k < 6; ++k)
        Ellipse(picture, x + sparks.range(-7, 7), y + sparks.range(-9, 4), 1.5f, 1.5f, hue::Flame);
    Ellipse(picture, x, y, 7, 8, hue::Amber);
    Ellipse(picture, x, y + 1, 4.5f, 5.5f, hue::Flame);
    Ellipse(picture, x, y + 1.5f, 2.2f, 2.8f, {1, 1, 0.9f});
}

// Embers of the spent shot before the pushing hands.
void Embers(RgbaImage& picture, int frame, const Projection& view) {
    if (frame == 1) {
        Fire(picture, frame, view);
        return;
    }
    if (frame != 2) return;
    const P3 centre = PitchAbout({0, 74, 30}, {0, 62, 0}, 8);
    if (view.depth(centre) < -8) return;
    Rng sparks(5001);
    for (int k = 0; k < 5; ++k)
        Ellipse(picture, view.screenX(centre) + sparks.range(-6, 6), view.screenY(centre) + sparks.range(-8, 3), 1.2f, 1.2f,
                k % 2 == 0 ? hue::Amber : hue::Flame);
}

// Struck back, sinking to the knees, slumping, falling forward, lying.
Puppet Dying(int frame) {
    Pose pose;
    float fall = 0;
    if (frame == 0) {
        pose.lean = -14;
        pose.nod = -15;
        for (int side = 0; side < 2; ++side) {
            pose.elbow[side] = {Side(side) * 20, 82, -2};
            pose.wrist[side] = {Side(side) * 26, 90, -4};
        }
    } else {
        pose.waist = frame == 1 ? 44 : 36;
        pose.hem = 21;
        pose.lean = frame == 1 ? 12 : 35;
        pose.nod = frame == 1 ? 20 : 30;
        pose.eyes = frame == 1 ? 0.7f : frame == 2 ? 0.35f : 0;
        for (int side = 0; side < 2; ++side) {
            pose.foot[side] = {Side(side) * 6, 2, -10};
            if (frame <= 2) {
                pose.elbow[side] = {Side(side) * 13, pose.waist + 10, 10};
                pose.wrist[side] = {Side(side) * 4, pose.waist + 16, 14};
            } else {  // stretched out, arms thrown ahead
                pose.foot[side] = {Side(side) * 5, 3, 4};
                pose.elbow[side] = {Side(side) * 13, 94, 6};
                pose.wrist[side] = {Side(side) * 11, 106, 8};
            }
        }
        if (frame >= 3) {
            pose.waist = 62;
            pose.hem = 19;
            pose.lean = 0;
            pose.nod = 10;
        }
        fall = frame <= 2 ? 0 : frame == 3 ? 50 : 84;
    }
    return Toppled(Build(pose), {0, 0, 12}, fall, frame == 4 ? 0.8f : 1, DeathYaw);  // over its toes
}

}  // namespace

CreatureArt CultistArt() {
    CreatureArt art;
    art.walk = EightViews(4, Width, Height, Seed, [](int frame) { return Build(Walking(frame)); });
    art.attack = EightViews(3, Width, Height, Seed, [](int frame) { return Build(Casting(frame)); }, {}, Embers);
    art.death = DeathFrames(5, DeathWidth, Height, DeathYaw, Seed, Dying, Pool);
    return art;
}
