// The ghoul: a hunched grey-green undead brute with long arms and bone
// claws, a hump of a back, a jutting head with sickly glowing eyes.

#include <cmath>

#include "MonsterParts.h"
#include "Painter.h"

namespace {

constexpr float Pi = 3.14159265f;
// Death frames are wider than the walk frames so that the toppled body fits.
constexpr int Width = 80, Height = 112, DeathWidth = 112;
constexpr uint64_t Seed = 7001;
// The same yaw goes both to Toppled inside Dying and to DeathFrames.
constexpr float DeathYaw = -60;

constexpr Rgb Skin{0.40f, 0.47f, 0.37f};
constexpr Rgb DarkSkin{0.25f, 0.29f, 0.22f};
constexpr float SkinGrain = 0.16f;
constexpr Rgb Rag{0.26f, 0.21f, 0.16f};
constexpr Rgb Claw{0.80f, 0.76f, 0.60f};
constexpr Rgb EyeGlow{0.85f, 1.00f, 0.40f};
constexpr Rgb Maw{0.28f, 0.05f, 0.05f};
constexpr Rgb Ichor{0.10f, 0.14f, 0.06f};

// Sides: 0 the ghoul's left (x < 0), 1 its right.
struct Pose {
    // Points in the ghoul's own space: y is up and +z is where it faces, as the walking stride and
    // the face direction show.
    P3 pelvis, chest, head;
    P3 knee[2], ankle[2];
    P3 elbow[2], wrist[2];
    // A direction, not a position. Arm scales it by 2.5 to root the claws and by 14 for their
    // length, so its length sets the claw length.
    P3 claws[2];          // the way each hand's claws point
    float jaw = 0.2f;     // 0 shut .. 1 gaping
    float twist = 0;      // the upper body turned (degrees) about the pelvis
    float eyes = 1;       // 0 dead .. 1 glowing
};

float Side(int side) { return side == 0 ? -1.0f : 1.0f; }

// Each hip sits 8 to the side of the pelvis, with no height or depth offset.
P3 Hip(const Pose& pose, int side) { return pose.pelvis + P3{Side(side) * 8, 0, 0}; }
// Shoulders are 17 out, 3 up and 3 back from the chest, which makes them wider than the hips.
P3 Shoulder(const Pose& pose, int side) { return pose.chest + P3{Side(side) * 17, 3, -3}; }

void Leg(Puppet& puppet, const Pose& pose, int side) {
    const P3 hip = Hip(pose, side), knee = pose.knee[side], ankle = pose.ankle[side];
    puppet.limb(hip, knee, 7.0f, 5.2f, Skin, SkinGrain);
    puppet.limb(knee, ankle, 5.0f, 3.2f, Skin, SkinGrain);
    // The foot points along +z whichever way the leg swings, so the toes always face forward.
    const P3 toe = ankle + P3{Side(side) * 1.5f, -2.5f, 9};
    puppet.limb(ankle, toe, 3.2f, 2.4f, DarkSkin);
    for (int k = -1; k <= 1; ++k)
        puppet.limb(toe + P3{static_cast<float>(k) * 1.8f, 0, 0}, toe + P3{static_cast<float>(k) * 2.2f, -1.5f, 3.5f}, 1.0f, 0.4f, Claw, 0.02f);
}

// Every point of the arm passes through `turn`, so the arm follows the upper body's twist while
// the legs stay put.
void Arm(Puppet& puppet, const Pose& pose, int side, const std::function<P3(P3)>& turn) {
    const P3 shoulder = turn(Shoulder(pose, side)), elbow = turn(pose.elbow[side]), wrist = turn(pose.wrist[side]);
    puppet.ball(shoulder, 7.5f, Skin, SkinGrain);
    puppet.limb(shoulder, elbow, 5.8f, 4.4f, Skin, SkinGrain);
    puppet.limb(elbow, wrist, 4.6f, 3.4f, Skin, SkinGrain);
    puppet.ball(wrist, 4.8f, DarkSkin);
    // Turning a point offset from the pelvis and then subtracting the turned pelvis rotates the
    // direction without moving it. For a twist of 0 it returns the claws vector unchanged.
    const P3 way = turn(pose.claws[side] + pose.pelvis) - turn(pose.pelvis);
    // The direction is a horizontal perpendicular of `way`, scaled by a quarter. The 0.01 keeps it
    // non-zero for straight-down claws. Example: claws {0, -0.75, 0.55} give across {0.1475, 0,
    // 0}.
    const P3 across{way.z * 0.25f + 0.01f, 0, -way.x * 0.25f};  // spreads the claws sideways to their direction
    for (int k = -1; k <= 1; ++k) {
        // The three claws k = -1, 0, 1 fan out, both along `across` and by a fixed 1.2 per claw on
        // the body's side axis.
        const P3 root = wrist + way * 2.5f + across * (static_cast<float>(k) * 1.0f) + P3{Side(side) * static_cast<float>(k) * 1.2f, 0, 0};
        puppet.limb(root, root + way * 14 + across * static_cast<float>(k) * 2.5f, 1.4f, 0.4f, Claw, 0.02f);
    }
}

Puppet Build(const Pose& pose) {
    Puppet puppet;
    // Only the chest, hump, spine, head and arms are turned; the legs, hips and loincloth are
    // drawn untwisted.
    auto turn = [&pose](P3 p) { return YawAbout(p, pose.pelvis, pose.twist); };
    for (int side = 0; side < 2; ++side) Leg(puppet, pose, side);
    // Hips, loincloth, the bent trunk and its hump with the spine showing.
    puppet.ball(pose.pelvis, 10, Skin, SkinGrain);
    puppet.triangle(pose.pelvis + P3{-8, 3, 8}, pose.pelvis + P3{8, 3, 8}, pose.pelvis + P3{1, -16, 10}, Rag, 0.25f);
    puppet.triangle(pose.pelvis + P3{-9, 3, -7}, pose.pelvis + P3{9, 3, -7}, pose.pelvis + P3{-2, -15, -10}, Rag, 0.25f);
    puppet.limb(pose.pelvis + P3{-9, 2, 0}, pose.pelvis + P3{9, 2, 0}, 3.0f, 3.0f, Rag, 0.2f);
    const P3 chest = turn(pose.chest), head = turn(pose.head);
    puppet.limb(pose.pelvis + P3{0, 4, 0}, chest, 10, 14, Skin, SkinGrain);
    const P3 hump = turn(pose.chest + P3{0, 5, -8});
    puppet.ball(hump, 15, Skin, SkinGrain);
    for (int k = 0; k < 4; ++k) {
        const float t = 0.25f + 0.22f * static_cast<float>(k);
        // The spine bumps run from just above the pelvis towards a point behind and above the
        // chest, at t = 0.25, 0.47, 0.69 and 0.91.
        const P3 back = Lerp(pose.pelvis + P3{0, 6, -8}, pose.chest + P3{0, 10, -20}, t);
        puppet.ball(turn(back), 2.6f, Shade(Claw, 0.8f), 0.02f);
    }
    // The neck and the head thrust forward below the hump.
    puppet.limb(chest + (head - chest) * 0.2f, head, 6, 5, DarkSkin);
    // The face direction comes from the neck's horizontal part only. The 0.001 prevents a division
    // by zero when the head sits straight above the chest.
    const P3 face = head - chest;
    const float reach = std::sqrt(face.x * face.x + face.z * face.z) + 0.001f;
    // Walking puts the head {0, 3, 18} from the chest, so reach is about 18, ahead is about {0, 0,
    // 1} and sideways is {1, 0, 0}.
    const P3 ahead{face.x / reach, 0, face.z / reach};  // where the face looks, level
    const P3 sideways{ahead.z, 0, -ahead.x};
    puppet.ball(head, 9.5f, Skin, SkinGrain);
    puppet.limb(head + ahead * 6 + sideways * 5 + P3{0, 3, 0}, head + ahead * 6 - sideways * 5 + P3{0, 3, 0}, 2.8f, 2.8f, DarkSkin);
    for (int side = 0; side < 2; ++side) {
        puppet.limb(head + sideways * (Side(side) * 7) + P3{0, 2, 0}, head + sideways * (Side(side) * 13) + P3{0, 7, 0} - ahead * 4, 2.2f, 0.5f,
                    DarkSkin);
        // Eyes that are still lit shine, dimmed by `eyes`; once `eyes` is 0 they become dark
        // sockets instead.
        if (pose.eyes > 0)
            puppet.shine(head + ahead * 8.2f + sideways * (Side(side) * 3.4f) + P3{0, 0.5f, 0}, 1.9f, Shade(EyeGlow, pose.eyes));
        else
            puppet.ball(head + ahead * 8.0f + sideways * (Side(side) * 3.4f), 1.7f, Shade(Maw, 0.6f), 0);
    }
    // The jaw drops open to show the maw and the teeth.
    const P3 jaw = head + ahead * (4 + 2 * pose.jaw) + P3{0, -6 - 5 * pose.jaw, 0};
    // The maw drops by 2 per unit of jaw, half as far as the jaw itself drops (5 per unit), so it
    // shows between the jaw and the upper teeth.
    puppet.ball(head + ahead * 5 + P3{0, -4 - 2 * pose.jaw, 0}, 5, Maw, 0.02f);
    puppet.limb(jaw - ahead * 3, jaw + ahead * 2, 5, 4.2f, Skin);
    // k takes only -1 and 1, giving one pair of fangs above and one below.
    for (int k = -1; k <= 1; k += 2) {
        puppet.limb(head + ahead * 8 + sideways * (1.8f * static_cast<float>(k)) + P3{0, -3.5f, 0},
                    head + ahead * 8.5f + sideways * (1.8f * static_cast<float>(k)) + P3{0, -6, 0}, 0.9f, 0.3f, Claw, 0);
        puppet.limb(jaw + ahead * 5 + sideways * (2.5f * static_cast<float>(k)), jaw + ahead * 5.5f + sideways * (2.5f * static_cast<float>(k)) + P3{0, 3, 0},
                    0.9f, 0.3f, Claw, 0);
    }
    for (int side = 0; side < 2; ++side) Arm(puppet, pose, side, turn);
    Ground(puppet);
    return puppet;
}

// Frame 0 passes the left foot forward, frame 1 plants it, frame 2
// passes the right, frame 3 plants it; each arm swings with the other leg.
Pose Walking(int frame) {
    // Frames 0..3 give phases 0, π/2, π and 3π/2, a quarter of a stride each.
    const float phase = static_cast<float>(frame) * Pi / 2;
    Pose pose;
    // The pelvis dips by 2 on frames 1 and 3, where |sin| is 1 and a foot is planted.
    pose.pelvis = {0, 60 - 2 * std::fabs(std::sin(phase)), -4};
    pose.chest = pose.pelvis + P3{0, 23, 14};
    pose.head = pose.chest + P3{0, 3, 18};
    for (int side = 0; side < 2; ++side) {
        // The right leg runs half a cycle behind the left, so one leg passes while the other
        // plants.
        const float own = phase + (side == 0 ? 0 : Pi);
        // A foot lifts only while cos is positive. For the left leg, frame 0 gives swing 0 and
        // lift 1, so the foot is raised 7 and passing at z -3. Frame 1 gives swing 1 and lift 0,
        // so it is planted forward at z 10.
        const float swing = std::sin(own), lift = std::max(0.0f, std::cos(own));
        const float x = Side(side) * 9;
        pose.ankle[side] = {x, 4 + 7 * lift, -3 + 13 * swing};
        const P3 hip = Hip(pose, side);
        // The knee sits midway between hip and ankle, pushed 9 forward and more forward and up
        // while the foot is lifted.
        pose.knee[side] = {Side(side) * 11, (hip.y + pose.ankle[side].y) / 2 + 3 * lift, (hip.z + pose.ankle[side].z) / 2 + 9 + 4 * lift};
        const P3 shoulder = Shoulder(pose, side);
        // Each arm swings against its own leg's swing, so it moves forward as the other leg does.
        const float arm = -9 * swing;
        pose.elbow[side] = shoulder + P3{Side(side) * 5, -19, 4 + arm * 0.4f};
        pose.wrist[side] = pose.elbow[side] + P3{Side(side) * -1, -20, 7 + arm};
        pose.claws[side] = {0, -0.75f, 0.55f};
    }
    return pose;
}

// A wide stance, left foot ahead, for the three blows.
Pose Stance(float pelvisY, P3 chest, P3 head) {
    Pose pose;
    pose.pelvis = {0, pelvisY, -7};
    pose.chest = pose.pelvis + chest;
    pose.head = pose.chest + head;
    pose.ankle[0] = {-11, 4, 3};
    pose.ankle[1] = {11, 4, -14};
    for (int side = 0; side < 2; ++side) {
        const P3 hip = Hip(pose, side);
        // The knee's height is taken midway between the hip and 4, the height Stance gives both
        // ankles.
        pose.knee[side] = {Side(side) * 13, (hip.y + 4) / 2, (hip.z + pose.ankle[side].z) / 2 + 10};
    }
    return pose;
}

Pose Attacking(int frame) {
    Pose pose;
    if (frame == 0) {  // wind-up: the right arm drawn back high, the left held low ahead
        pose = Stance(57, {0, 23, 11}, {0, 4, 17});
        // The upper body turns -25 degrees about the pelvis; Arm and Build apply it through
        // `turn`.
        pose.twist = -25;
        pose.elbow[1] = Shoulder(pose, 1) + P3{7, 3, -13};
        pose.wrist[1] = pose.elbow[1] + P3{2, 14, -8};
        pose.claws[1] = {0.1f, 0.6f, -0.75f};
        pose.elbow[0] = Shoulder(pose, 0) + P3{-5, -16, 10};
        pose.wrist[0] = pose.elbow[0] + P3{2, -8, 15};
        pose.claws[0] = {0, -0.2f, 1};
        pose.jaw = 0.5f;
    } else if (frame == 1) {  // rearing, both claws raised over the head
        pose = Stance(57, {0, 22, 5}, {0, 7, 14});
        pose.elbow[0] = Shoulder(pose, 0) + P3{-9, 5, 5};
        pose.elbow[1] = Shoulder(pose, 1) + P3{9, 5, 5};
        for (int side = 0; side < 2; ++side) {
            pose.wrist[side] = pose.elbow[side] + P3{Side(side) * 1, 8, 8};
            pose.claws[side] = {Side(side) * 0.15f, 0.6f, 0.75f};
        }
        pose.jaw = 1;
    } else {  // the slash: lunging, both arms swept down across the body
        // Any frame other than 0 or 1 falls into this branch and gives the slash.
        pose = Stance(53, {0, 21, 14}, {0, 4, 15});
        // The pelvis, chest and head each move back 3, which keeps the upper body's shape. The
        // ankles and knees set by Stance keep their places.
        pose.pelvis.z = -10;
        pose.chest.z -= 3;
        pose.head.z -= 3;
        pose.elbow[1] = Shoulder(pose, 1) + P3{-3, -6, 15};
        pose.wrist[1] = pose.elbow[1] + P3{-13, -12, 8};
        pose.claws[1] = {-0.6f, -0.5f, 0.6f};
        pose.elbow[0] = Shoulder(pose, 0) + P3{3, -12, 12};
        pose.wrist[0] = pose.elbow[0] + P3{11, -12, 6};
        pose.claws[0] = {0.6f, -0.6f, 0.5f};
        pose.jaw = 0.8f;
    }
    return pose;
}

// Recoil, buckle, topple backwards, hit the floor, lie still.
Puppet Dying(int frame) {
    // Walking(0) supplies everything a branch below leaves unset: the eyes stay at 1 on frame 0,
    // and the twist stays 0 throughout.
    Pose pose = Walking(0);
    float fall = 0;
    if (frame == 0) {  // struck: thrown upright, arms flung wide
        pose.chest = pose.pelvis + P3{0, 24, 3};
        pose.head = pose.chest + P3{0, 9, 7};
        for (int side = 0; side < 2; ++side) {
            pose.ankle[side] = {Side(side) * 10, 4, side == 0 ? 2.0f : -4.0f};
            const P3 hip = Hip(pose, side);
            pose.knee[side] = {Side(side) * 11, (hip.y + 4) / 2, (hip.z + pose.ankle[side].z) / 2 + 6};
            pose.elbow[side] = Shoulder(pose, side) + P3{Side(side) * 13, 2, -3};
            pose.wrist[side] = pose.elbow[side] + P3{Side(side) * 8, 7, -2};
            pose.claws[side] = {Side(side) * 0.8f, 0.4f, 0};
        }
        pose.jaw = 1;
    } else if (frame <= 2) {  // the knees give; then it topples
        pose.pelvis = {0, 38, -6};
        pose.chest = pose.pelvis + P3{0, 21, 12};
        pose.head = pose.chest + P3{0, 3, 15};
        for (int side = 0; side < 2; ++side) {
            pose.ankle[side] = {Side(side) * 10, 4, -6};
            pose.knee[side] = {Side(side) * 12, 20, 12};
            pose.elbow[side] = Shoulder(pose, side) + P3{Side(side) * 6, -18, 6};
            pose.wrist[side] = pose.elbow[side] + P3{Side(side) * 3, -18, 6};
            pose.claws[side] = {0, -0.8f, 0.5f};
        }
        pose.jaw = 0.4f;
        pose.eyes = frame == 1 ? 0.7f : 0.4f;
        // Frame 1 only buckles the knees; frame 2 keeps the same pose but tips it 45 degrees.
        fall = frame == 1 ? 0 : -45;
    } else {  // on its back, legs out, arms thrown aside
        pose.pelvis = {0, 58, -4};
        pose.chest = pose.pelvis + P3{0, 24, 2};
        pose.head = pose.chest + P3{0, 8, 12};
        // Frames 3 and 4 differ in how wide the limbs are spread and in the 0.85 passed to Toppled
        // for frame 4.
        const float spread = frame == 3 ? 10.0f : 14.0f;
        for (int side = 0; side < 2; ++side) {
            pose.ankle[side] = {Side(side) * (12 + spread * 0.3f), 4, -2};
            pose.knee[side] = {Side(side) * 11, 30, side == 0 ? 6.0f : 2.0f};
            pose.elbow[side] = Shoulder(pose, side) + P3{Side(side) * spread, -12, 4};
            pose.wrist[side] = pose.elbow[side] + P3{Side(side) * spread, -10, 8};
            pose.claws[side] = {Side(side) * 0.3f, -0.3f, 0.9f};
        }
        pose.jaw = 0.7f;
        pose.eyes = 0;
        // Tipped 88 degrees, the upright "lying" pose above ends up nearly flat.
        fall = -88;
    }
    return Toppled(Build(pose), {0, 0, -8}, fall, frame == 4 ? 0.85f : 1, DeathYaw);  // on its heels
}

}  // namespace

CreatureArt GhoulArt() {
    CreatureArt art;
    // Four walk frames, one for each quarter phase of Walking.
    art.walk = EightViews(4, Width, Height, Seed, [](int frame) { return Build(Walking(frame)); });
    // Three attack frames, matching the wind-up, rear and slash branches of Attacking.
    art.attack = EightViews(3, Width, Height, Seed, [](int frame) { return Build(Attacking(frame)); });
    // Five death frames, as Dying handles frames 0 to 4, with Ichor passed as the colour for the
    // dying body.
    art.death = DeathFrames(5, DeathWidth, Height, DeathYaw, Seed, Dying, Ichor);
    return art;
}
