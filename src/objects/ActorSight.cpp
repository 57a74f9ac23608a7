#include "objects/Actor.h"

#include <algorithm>
#include <limits>

#include "world/World.h"

namespace {

constexpr int32_t SightPasses = 5000;
constexpr int32_t SightStep = -100;
constexpr int32_t SightOverHeight = 20000;

// See-through objects let sight pass, and passable ones when the eye is
// above them, but not too far.
bool LetsSightPass(const GameObject* object, int32_t eye) {
    if (object == nullptr) return false;
    if (object->flags & FlagSeeThrough) return true;
    return (object->flags & FlagPassable) && eye > object->elevation && eye <= object->elevation + SightOverHeight;
}

// How many more samples of a line stepping by `move` from (x, z), a point on
// the map, fall in the same cell.
int32_t SamplesLeftInCell(int32_t x, int32_t z, PlanarStep move, int32_t side) {
    const auto along = [side](int32_t at, int32_t d) {
        if (d == 0) return std::numeric_limits<int32_t>::max();
        const int32_t first = at / side * side;
        return d > 0 ? (first + side - 1 - at) / d : (at - first) / -d;
    };
    return std::min(along(x, move.dx), along(z, -move.dz));
}

// Walks the line from the actor along `heading`, sampling the moving map
// and the thing map in turn, 100 units apart; answers the first moving-map
// object that `wanted` accepts, or none when the line is blocked or leaves
// the map (past its border the cells sampled would be the border's again).
// Samples in the cell the one before them looked at answer as that one
// did, so they are passed over.
template <typename Wanted>
GameObject* AlongSight(const Actor& actor, int16_t heading, Wanted wanted) {
    World& world = *worldState.current;
    const PlanarStep move = StepAlong(heading, SightStep);
    int32_t x = actor.placement.x, z = actor.placement.z;
    const int32_t eye = -actor.placement.y;
    for (int32_t pass = 0; pass < SightPasses; ++pass) {
        x += move.dx;
        z -= move.dz;
        if (!world.contains(x, z)) return nullptr;
        const int32_t cell = world.cellAt(x, z);
        GameObject* mover = world.objectIn(world.grid(MovingGrid), cell);
        if (mover != &actor) {
            if (mover != nullptr && wanted(*mover)) return mover;
            if (!LetsSightPass(mover, eye)) return nullptr;
            if (!LetsSightPass(world.objectIn(world.grid(ThingGrid), cell), eye)) return nullptr;
        }
        const int32_t same = std::min(SamplesLeftInCell(x, z, move, world.cellSide), SightPasses - 1 - pass);
        pass += same;
        x += same * move.dx;
        z -= same * move.dz;
    }
    return nullptr;
}

}  // namespace

bool Actor::lineOfSight(const GameObject* target, int16_t heading) {
    return AlongSight(*this, heading, [target](const GameObject& seen) { return &seen == target; }) != nullptr;
}

GameObject* Actor::findTarget(int16_t targetKind, int16_t heading, Placement& found) {
    GameObject* target =
        AlongSight(*this, heading, [targetKind](const GameObject& seen) { return seen.kind == targetKind; });
    if (target != nullptr) found = target->placement;
    return target;
}
