// The gargoyle: a horned stone beast crouched on a round pedestal, its
// wings folded behind, ember eyes; it opens its jaw on a mouthful of fire,
// and when it dies it cracks and crumbles to rubble on the pedestal.

#include <cmath>

#include "MonsterParts.h"
#include "Painter.h"
#include "Rng.h"

namespace {

constexpr int Width = 80, Height = 120;
constexpr float Top = 34;  // the pedestal's top, where the beast crouches
constexpr uint64_t Seed = 7201;
constexpr float DeathYaw = -30;

constexpr Rgb Body{0.56f, 0.55f, 0.50f};
constexpr Rgb Wing{0.44f, 0.43f, 0.40f};
constexpr Rgb Plinth{0.36f, 0.37f, 0.42f};
constexpr Rgb Eye{1.00f, 0.38f, 0.10f};
constexpr Rgb Throat{0.12f, 0.06f, 0.05f};
constexpr float StoneGrain = 0.2f;

float Side(int side) { return side == 0 ? -1.0f : 1.0f; }

// The round pedestal, the same from every side: a drum between a cap and a
// foot, lit from the left, a carved band and moss at its foot.
void Pedestal(RgbaImage& picture) {
    const float bottom = static_cast<float>(Height);
    auto drum = [&](float left, float right, float top, float low, float bright) {
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const float across = (static_cast<float>(x) + 0.5f - left) / (right - left) * 2 - 1;
            for (int y = static_cast<int>(top); y < static_cast<int>(low); ++y) {
                uint32_t hash = static_cast<uint32_t>(x * 73856093 ^ y * 19349663);
                hash = (hash ^ (hash >> 13)) * 0x5bd1e995u;
                const float grain = 0.92f + 0.16f * static_cast<float>((hash >> 16) & 255) / 255;
                Put(picture, x, y, Clamped(Shade(Plinth, RoundLight(across, 0) * bright * grain)));
            }
        }
    };
    drum(12, 68, bottom - Top + 5, bottom - 6, 0.95f);
    drum(8, 72, bottom - Top, bottom - Top + 6, 1.1f);   // the cap
    drum(9, 71, bottom - 7, bottom, 0.9f);               // the foot
    drum(12, 68, bottom - 20, bottom - 17, 0.75f);       // the carved band
    Line(picture, 9, bottom - Top + 6, 71, bottom - Top + 6, 1, Shade(Plinth, 0.45f));
    Line(picture, 12, bottom - 7, 68, bottom - 7, 1, Shade(Plinth, 0.5f));
    Rng moss(7290);
    for (int k = 0; k < 9; ++k)
        Ellipse(picture, moss.range(10, 70), bottom - moss.range(1, 9), moss.range(2, 5), moss.range(1, 2.5f), Shade(hue::Moss, 0.8f), 0.8f);
}

struct Pose {
    float jaw = 0;      // 0 shut .. 1 gaping
    float eyes = 0.6f;  // how bright the eyes burn
    float rear = 0;     // the head thrown back (degrees)
    float spread = 0;   // the wings opened (degrees)
};

P3 Up(float x, float y, float z) { return {x, Top + y, z}; }

void Wings(Puppet& puppet, const Pose& pose) {
    for (int side = 0; side < 2; ++side) {
        const float s = Side(side);
        const P3 root = Up(s * 10, 42, -6);
        auto open = [&](P3 p) { return YawAbout(p, root, -s * pose.spread); };
        const P3 elbow = open(Up(s * 17, 60, -12)), tip = open(Up(s * 23, 80, -16)), lower = open(Up(s * 20, 18, -18));
        const P3 finger = open(Up(s * 26, 40, -20));
        puppet.triangle(root, elbow, finger, Wing, StoneGrain);
        puppet.triangle(elbow, tip, finger, Wing, StoneGrain);
        puppet.triangle(root, finger, lower, Shade(Wing, 0.9f), StoneGrain);
        puppet.limb(root, elbow, 3.5f, 2.6f, Body, StoneGrain);
        puppet.limb(elbow, tip, 2.6f, 1.0f, Body, StoneGrain);
        puppet.limb(elbow, finger, 1.8f, 0.9f, Body, StoneGrain);
        puppet.limb(elbow, lower, 1.6f, 0.8f, Body, StoneGrain);
    }
}

void Head(Puppet& puppet, const Pose& pose) {
    Puppet head;
    const P3 skull = Up(0, 53, 15), snout = Up(0, 50, 27);
    head.ball(skull, 9, Body, StoneGrain);
    head.limb(skull, snout, 7.5f, 5.5f, Body, StoneGrain);
    head.limb(Up(-6, 56, 21), Up(6, 56, 21), 3, 3, Shade(Body, 0.9f), StoneGrain);  // the brow
    for (int side = 0; side < 2; ++side) {
        const float s = Side(side);
        head.limb(Up(s * 5, 59, 11), Up(s * 11, 66, 6), 3.2f, 2.2f, Body, StoneGrain);  // horns sweeping back
        head.limb(Up(s * 11, 66, 6), Up(s * 12, 73, -3), 2.2f, 0.8f, Body, StoneGrain);
        head.limb(Up(s * 7, 52, 9), Up(s * 13, 55, 2), 2.4f, 0.6f, Body, StoneGrain);  // ears
        head.shine(Up(s * 3.8f, 54, 22.5f), 1.9f, Shade(Eye, 0.35f + 0.65f * pose.eyes));
        head.limb(Up(s * 2.5f, 48.5f, 30), Up(s * 2.5f, 46.5f, 30), 0.9f, 0.4f, hue::Bone, 0);  // fangs
    }
    // The jaw hangs from the back of the mouth; open, it shows the throat.
    const P3 hinge = Up(0, 47, 14);
    head.ball(Up(0, 46.5f - 3 * pose.jaw, 22), 5.2f * (0.4f + 0.6f * pose.jaw), Throat, 0);
    Puppet jaw;
    jaw.limb(hinge, Up(0, 44.5f, 27), 5.5f, 4, Body, StoneGrain);
    for (int side = 0; side < 2; ++side)
        jaw.limb(Up(Side(side) * 2.5f, 46, 29), Up(Side(side) * 2.5f, 48.5f, 29.5f), 0.9f, 0.4f, hue::Bone, 0);
    jaw.transform([&](P3 p) { return PitchAbout(p, hinge, -38 * pose.jaw); });
    head.add(jaw);
    if (pose.jaw > 0.9f) {  // fire welling in the mouth
        head.shine(Up(0, 44, 26), 4.2f, hue::Amber);
        head.shine(Up(0, 44.5f, 28), 2.6f, hue::Flame);
    }
    const P3 neck = Up(0, 40, 6);
    head.transform([&](P3 p) { return PitchAbout(p, neck, -pose.rear); });
    puppet.add(head);
}

Puppet Build(const Pose& pose) {
    Puppet puppet;
    for (int side = 0; side < 2; ++side) {
        const float s = Side(side);
        // Haunches, folded hind legs and taloned feet.
        puppet.ball(Up(s * 10, 13, -7), 10, Body, StoneGrain);
        puppet.limb(Up(s * 12, 12, -4), Up(s * 13, 9, 7), 7, 5, Body, StoneGrain);
        puppet.limb(Up(s * 13, 9, 7), Up(s * 12, 3, -2), 4.5f, 3.5f, Body, StoneGrain);
        puppet.limb(Up(s * 12, 2.5f, -3), Up(s * 12, 2.5f, 8), 3.5f, 3, Body, StoneGrain);
        // Forelegs, straight, paws at the pedestal's front edge.
        puppet.limb(Up(s * 12, 36, 8), Up(s * 13, 21, 14), 5.5f, 4.5f, Body, StoneGrain);
        puppet.limb(Up(s * 13, 21, 14), Up(s * 11, 4, 17), 4.5f, 3.5f, Body, StoneGrain);
        puppet.limb(Up(s * 11, 3, 16), Up(s * 11, 2.5f, 23), 3.8f, 3, Body, StoneGrain);
        for (int k = -1; k <= 1; ++k)
            for (float back : {0.0f, -11.0f})
                puppet.limb(Up(s * 11 + static_cast<float>(k) * 2, 2, 22 + back), Up(s * 11 + static_cast<float>(k) * 2.4f, 0.8f, 25.5f + back),
                            1.1f, 0.5f, Shade(Body, 0.8f), 0.05f);
    }
    // The trunk, upright, and its ridged spine; the tail over the edge.
    puppet.limb(Up(0, 14, -6), Up(0, 38, 4), 12, 13, Body, StoneGrain);
    for (int k = 0; k < 4; ++k) {
        const float t = 0.2f + 0.22f * static_cast<float>(k);
        puppet.limb(Lerp(Up(0, 16, -16), Up(0, 40, -7), t), Lerp(Up(0, 17, -19), Up(0, 43, -10), t), 2.4f, 1.0f, Shade(Body, 0.9f), StoneGrain);
    }
    puppet.limb(Up(0, 6, -14), Up(9, 2, -20), 4, 3, Body, StoneGrain);
    puppet.limb(Up(9, 2, -20), Up(15, -10, -17), 3, 1.6f, Body, StoneGrain);
    Wings(puppet, pose);
    Head(puppet, pose);
    return puppet;
}

Pose Attacking(int frame) {
    Pose pose;
    pose.jaw = frame == 0 ? 0.35f : frame == 1 ? 0.7f : 1;
    pose.rear = frame == 0 ? 10 : frame == 1 ? 16 : -4;
    pose.spread = frame == 0 ? 10 : 22;
    pose.eyes = 1;
    return pose;
}

// The fire in the open mouth lights the muzzle.
void MouthGlow(RgbaImage& picture, int frame, const Projection& view) {
    if (frame != 2) return;
    const P3 mouth = PitchAbout(Up(0, 44, 28), Up(0, 40, 6), -Attacking(frame).rear);
    Glow(picture, view.screenX(mouth), view.screenY(mouth), 14, hue::Amber, view.depth(mouth) < 0 ? 0.3f : 0.8f);
}

// Dark cracks over the stone, more with each frame.
void Cracks(RgbaImage& picture, int count, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        float x = rng.range(22, 58), y = rng.range(12, static_cast<float>(Height) - Top - 6);
        for (int step = 0; step < 5; ++step) {
            const float nx = x + rng.range(-5, 5), ny = y + rng.range(2, 7);
            for (float t = 0; t <= 1; t += 0.1f) {
                const int px = static_cast<int>(x + (nx - x) * t), py = static_cast<int>(y + (ny - y) * t);
                if (Opaque(picture, px, py) && py < Height - static_cast<int>(Top))
                    Put(picture, px, py, Shade(ColourAt(picture, px, py), 0.45f));
            }
            x = nx;
            y = ny;
        }
    }
}

// Stone lumps heaped on the pedestal: `count` of them, the heap `high`.
void Rubble(Puppet& puppet, int count, float high, uint64_t seed) {
    Rng rng(seed);
    for (int k = 0; k < count; ++k) {
        const float x = rng.range(-24, 24), z = rng.range(-14, 16);
        const float heap = high * (1 - std::fabs(x) / 28) * (1 - std::fabs(z) / 22);
        const float y = rng.range(0.2f, 1.0f) * heap + 2, r = rng.range(2.5f, 5.5f);
        const P3 centre = Up(x, y, z);
        puppet.limb(centre, centre + P3{rng.range(-3, 3), rng.range(-1, 1), rng.range(-3, 3)}, r, r * 0.8f,
                    Shade(Body, rng.range(0.75f, 1.05f)), StoneGrain);
    }
}

RgbaImage Crumbling(int frame) {
    RgbaImage picture = NewPicture(Width, Height);
    Pedestal(picture);
    Puppet puppet;
    Pose pose;
    pose.eyes = frame == 0 ? 0.4f : 0;
    if (frame <= 1) {
        puppet = Build(pose);
        if (frame == 1) {  // the head sags, a wing tip has broken off
            puppet = Puppet();
            pose.rear = -18;
            const Puppet whole = Build(pose);
            puppet.add(whole, [](const Puppet::Piece& piece) { return piece.flat || piece.a.y <= Top + 78; });
            Rubble(puppet, 3, 4, 7211);
        }
    } else {
        // Only the lower body stands, then less, then a heap.
        const Puppet whole = Build(pose);
        const float keep = frame == 2 ? Top + 30 : frame == 3 ? Top + 14 : Top;
        puppet.add(whole, [keep](const Puppet::Piece& piece) {
            return !piece.flat && !piece.shining && std::max(piece.a.y, piece.b.y) < keep;
        });
        Rubble(puppet, frame == 2 ? 14 : frame == 3 ? 24 : 30, frame == 2 ? 10 : frame == 3 ? 14 : 12, 7220 + static_cast<uint64_t>(frame));
    }
    Render(picture, puppet, DeathYaw, Seed);
    const int cracks[5] = {4, 8, 5, 3, 0};
    Cracks(picture, cracks[frame], 7230);
    if (frame >= 2 && frame <= 3) {  // dust rising from the fall
        Rng dust(7240 + static_cast<uint64_t>(frame));
        for (int k = 0; k < 10; ++k)
            Ellipse(picture, dust.range(14, 66), static_cast<float>(Height) - Top - dust.range(4, 30), dust.range(1, 2.5f), dust.range(1, 2),
                    Mix(Body, {0.8f, 0.8f, 0.78f}, 0.5f), 0.7f);
    }
    SettleOnFloor(picture);
    return picture;
}

}  // namespace

CreatureArt GargoyleArt() {
    CreatureArt art;
    auto backdrop = [](RgbaImage& picture, int, const Projection&) { Pedestal(picture); };
    art.walk = EightViews(2, Width, Height, Seed, [](int frame) {
        Pose pose;
        pose.eyes = frame == 0 ? 0.3f : 1;
        return Build(pose);
    }, backdrop);
    art.attack = EightViews(3, Width, Height, Seed, [](int frame) { return Build(Attacking(frame)); }, backdrop, MouthGlow);
    for (int frame = 0; frame < 5; ++frame) art.death.push_back(Crumbling(frame));
    return art;
}
