#include "objects/Actor.h"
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

// Walks the line from the actor along `heading`, sampling the moving map
// and the thing map in turn, 100 units apart; answers the first moving-map
// object that `wanted` accepts, or none when the line is blocked.
template <typename Wanted>
GameObject* AlongSight(const Actor& actor, int16_t heading, Wanted wanted) {
    World& world = *worldState.current;
    Placement probe = actor.placement;
    probe.heading = heading;
    probe.step = SightStep;
    const int32_t eye = -probe.y;
    for (int32_t pass = 0; pass < SightPasses; ++pass) {
        GameObject* mover = ObjectAhead(world, probe, MovingGrid, false);
        if (mover == &actor) continue;
        if (mover != nullptr && wanted(*mover)) return mover;
        if (!LetsSightPass(mover, eye)) return nullptr;
        if (!LetsSightPass(ObjectAhead(world, probe, ThingGrid, false), eye)) return nullptr;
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
