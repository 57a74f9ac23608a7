/*
 * Builds the monsters' picture sequences from puppets. EightViews draws each pose from eight yaws,
 * DeathFrames draws one yaw with a pool under the last frame, and OneView draws a single picture.
 * Each goes through NewPicture, then Render with the given seed, then SettleOnFloor. Ground,
 * CentreAcross and Toppled move a puppet before it is drawn: Toppled pitches it about a pivot,
 * squashes its height, grounds it if it was tipped and centres it for the view.
 */
#include "MonsterParts.h"

#include "Painter.h"

#include <algorithm>
#include <cmath>

// Direction 4 gives yaw 0 and each step turns 45 degrees: direction 0 is -180, direction 2 is -90
// and direction 7 is 135.
float DirectionYaw(int direction) { return static_cast<float>((direction - 4) * 45); }

ViewFrames EightViews(int frames, int width, int height, uint64_t seed, const std::function<Puppet(int frame)>& pose,
                      const Painting& backdrop, const Painting& overlay) {
    ViewFrames views(8);
    // Frames form the outer loop, so `pose` runs once per frame and its puppet serves all eight
    // directions; each direction's vector gets its frames in order.
    for (int frame = 0; frame < frames; ++frame) {
        const Puppet puppet = pose(frame);
        for (int direction = 0; direction < 8; ++direction) {
            RgbaImage picture = NewPicture(width, height);
            const Projection view{DirectionYaw(direction), width, height};
            // The backdrop is painted before Render so the puppet covers it, and the overlay after
            // so it lies on top. SettleOnFloor comes last, so the painted extras move with the
            // creature.
            if (backdrop) backdrop(picture, frame, view);
            Render(picture, puppet, view.yaw, seed);
            if (overlay) overlay(picture, frame, view);
            SettleOnFloor(picture);
            views[direction].push_back(picture);
        }
    }
    return views;
}

RgbaImage OneView(const Puppet& puppet, float yaw, int width, int height, uint64_t seed) {
    RgbaImage picture = NewPicture(width, height);
    Render(picture, puppet, yaw, seed);
    SettleOnFloor(picture);
    return picture;
}

void Ground(Puppet& puppet) {
    const float low = puppet.lowest();
    // Subtracting the lowest y puts that point at y = 0, which lifts a sunken puppet and lowers a
    // raised one.
    puppet.transform([low](P3 p) { return P3{p.x, p.y - low, p.z}; });
}

void CentreAcross(Puppet& puppet, float yaw) {
    const Projection view{yaw, 0, 0};
    // With no pieces, left and right keep their starting values, `middle` is 0 and nothing moves.
    float left = 1e9f, right = -1e9f;
    for (const Puppet::Piece& piece : puppet.pieces()) {
        // A round piece widens the span by its larger radius; a flat piece counts only its two end
        // points.
        const float reach = piece.flat ? 0 : std::max(piece.ra, piece.rb);
        for (P3 p : {piece.a, piece.b}) {
            left = std::min(left, view.screenX(p) - reach);
            right = std::max(right, view.screenX(p) + reach);
        }
    }
    const float middle = (left + right) / 2, radians = yaw * 3.14159265f / 180;
    // The shift lies in the ground plane, along (-cos yaw, 0, sin yaw), scaled by -middle, so the
    // span's midpoint is brought back to 0.
    const P3 shift = P3{-std::cos(radians), 0, std::sin(radians)} * -middle;
    puppet.transform([shift](P3 p) { return p + shift; });
}

std::vector<RgbaImage> DeathFrames(int frames, int width, int height, float yaw, uint64_t seed,
                                   const std::function<Puppet(int frame)>& pose, Rgb pool) {
    std::vector<RgbaImage> pictures;
    for (int frame = 0; frame < frames; ++frame) {
        RgbaImage picture = NewPicture(width, height);
        // Only the final frame gets the pool. It is drawn before the body so the body lies over
        // it: centred across, 1.5 px above the bottom edge, 35% of the width as its radius (22.4
        // px at width 64) and 2.5 px tall.
        if (frame == frames - 1)
            Ellipse(picture, static_cast<float>(width) / 2, static_cast<float>(height) - 1.5f, static_cast<float>(width) * 0.35f, 2.5f, pool);
        Render(picture, pose(frame), yaw, seed);
        SettleOnFloor(picture);
        pictures.push_back(picture);
    }
    return pictures;
}

Puppet Toppled(Puppet puppet, P3 pivot, float degrees, float squash, float yaw) {
    // The squash comes after the tipping, so the flattening is vertical in the final pose.
    puppet.transform([=](P3 p) {
        const P3 tipped = PitchAbout(p, pivot, degrees);
        return P3{tipped.x, tipped.y * squash, tipped.z};
    });
    // With 0 degrees, scaling y leaves any point at y = 0 where it is, so a grounded puppet stays
    // on the floor without a new Ground.
    if (degrees != 0) Ground(puppet);
    CentreAcross(puppet, yaw);
    return puppet;
}
