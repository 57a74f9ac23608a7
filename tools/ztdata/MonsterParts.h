#pragma once
// What the three monsters' pictures share: the eight views of a pose, one
// view of a death frame, and each creature's own drawing.

#include <functional>
#include <vector>

#include "Puppet.h"

using ViewFrames = std::vector<std::vector<RgbaImage>>;  // [direction][frame]

// The yaw (see Projection) that direction k of an eight-view sequence
// shows. The game picks direction 4 for a monster that faces the player
// and direction 0 for one that turns its back; direction 2 for one that
// walks to the player's left, so it shows the left side, facing left.
float DirectionYaw(int direction);

// Paints on a picture before or after the puppet, knowing where the
// puppet's points land on it.
using Painting = std::function<void(RgbaImage& picture, int frame, const Projection& view)>;

// `frames` poses, each drawn from the eight directions on a picture of
// `width` x `height` that `backdrop` (if any) paints first and `overlay`
// (if any) last, then settled on the floor.
ViewFrames EightViews(int frames, int width, int height, uint64_t seed, const std::function<Puppet(int frame)>& pose,
                      const Painting& backdrop = {}, const Painting& overlay = {});

// The puppet lifted or lowered so that its lowest point is on the floor.
void Ground(Puppet& puppet);
// The puppet moved sideways, as seen from `yaw`, so that it spans the
// middle of the picture: a body lying on the floor is centred on its place.
void CentreAcross(Puppet& puppet, float yaw);

// A body falling: the puppet tipped forward by `degrees` (backward when
// negative) about `pivot` on the floor, its height squashed by `squash`
// (a body lying slack), then, if tipped, put on the floor; and centred
// across the view from `yaw`.
Puppet Toppled(Puppet puppet, P3 pivot, float degrees, float squash, float yaw);

// One picture of `puppet` seen from `yaw`, settled on the floor.
RgbaImage OneView(const Puppet& puppet, float yaw, int width, int height, uint64_t seed);

// `frames` poses of a death seen from `yaw` alone, each settled on the
// floor; the last lies in a pool of `pool`.
std::vector<RgbaImage> DeathFrames(int frames, int width, int height, float yaw, uint64_t seed,
                                   const std::function<Puppet(int frame)>& pose, Rgb pool);

struct CreatureArt {
    ViewFrames walk;                // or idle, for the gargoyle
    ViewFrames attack;
    std::vector<RgbaImage> death;   // one view; its last frame is the body left
};

CreatureArt GhoulArt();
CreatureArt CultistArt();
CreatureArt GargoyleArt();
