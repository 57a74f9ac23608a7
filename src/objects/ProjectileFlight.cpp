#include <algorithm>

#include "objects/FloorCell.h"
#include "objects/Monster.h"
#include "objects/Projectile.h"
#include "world/World.h"

namespace {

constexpr int32_t ProbeOffset = 64;
// The five moving-map points a shot looks at: its own and four around it.
constexpr int32_t MoverProbes[5][2] = {{0, 0},
                                        {-ProbeOffset, -ProbeOffset},
                                        {ProbeOffset, ProbeOffset},
                                        {-ProbeOffset, ProbeOffset},
                                        {ProbeOffset, -ProbeOffset}};
constexpr int32_t OverPlayerEye = 220;  // a shot this far above the player's eye still hits it
// Sub-steps are at least an eighth of a cell: this many cross twice the
// widest map, so a shot that stays on the map never needs more in a step,
// and a level's absurd speed cannot make one step run for seconds.
constexpr int32_t MaxSubSteps = 2 * 8 * 66;

// The player and the walking monsters show the creature-hit animation.
bool IsCreature(const GameObject& object) {
    if (object.kind == KindPlayer) return true;
    return object.kind == KindMonster && static_cast<const Monster&>(object).stationary == 0;
}

}  // namespace

void Projectile::fly() {
    if (picture != nullptr) placement.radius = picture->width / 2 * scale;
    if (exploding) {
        explode();
    } else {
        if (flySubSteps() == Flight::Gone) return;
        if (frameTime == 0) takeFlightFrame();
        // A blow that is still here has hit: its hit shows at once.
        if ((flags & FlagOneStep) && hitFlic != nullptr) takeFrameAgain(hitFlic, 0);
    }
    if (frameTime > 0) frameTime = static_cast<int16_t>(std::max(frameTime - FlightPeriod, 0));
}

// The step is flown in sub-steps of an eighth of a cell side, the odd
// remainder first.
Projectile::Flight Projectile::flySubSteps() {
    const int32_t step = placement.step;
    const int32_t full = -std::max(worldState.current->cellSide / 8, 1);
    int32_t count = step / full;
    int32_t length = full;
    if (step % full != 0) {
        ++count;
        length = step % full;
    }
    count = std::min(count, MaxSubSteps);
    Flight flight = Flight::On;
    for (int32_t i = 0; i < count && flight == Flight::On; ++i) {
        flight = subStep(length, i == count - 1);
        length = full;
    }
    if (flight != Flight::Gone) placement.step = step;
    return flight;
}

Projectile::Flight Projectile::subStep(int32_t length, bool last) {
    World& world = *worldState.current;
    Placement to = placement;
    to.step = length;
    // The floor/ceiling map holds only floors (the level set-up admits nothing else).
    const auto& floor = static_cast<const FloorCell&>(*ObjectAhead(world, to, FloorCeilingGrid, true));
    if (!world.contains(to.x, to.z)) {
        // Past an open border there is nothing left to hit.
        finish();
        return Flight::Gone;
    }
    const int32_t aboveFloor = -to.y - floor.elevation;
    if (aboveFloor <= 0 || aboveFloor > floor.ceilingHeight || thingStops(to)) return hit(false);
    if (last && (flags & FlagOneStep)) {
        // A blow that reached nobody vanishes.
        finish();
        return Flight::Gone;
    }
    if (GameObject* mover = moverHit(to, floor)) return hit(IsCreature(*mover));
    placement = to;
    return Flight::On;
}

// The thing in the cell ahead is asked whether it stops the shot, with the
// shot placed where it would be.
bool Projectile::thingStops(const Placement& to) {
    World& world = *worldState.current;
    GameObject* thing = world.objectIn(world.ThingMap, world.cellAt(to.x, to.z));
    if (thing == nullptr) return false;
    CommandWord commands = CommandHit;
    const Placement flying = placement;
    placement = to;
    thing->interact(commands, this);
    placement = flying;
    return !(commands & CommandHit);
}

// The first mover around the point that takes the hit.
GameObject* Projectile::moverHit(const Placement& to, const GameObject& floor) {
    World& world = *worldState.current;
    for (const auto& probe : MoverProbes) {
        GameObject* mover = world.objectIn(world.MovingMap, world.cellAt(to.x + probe[0], to.z + probe[1]));
        if (!canHit(mover, floor)) continue;
        CommandWord commands = CommandHit;
        mover->interact(commands, this);
        if (!(commands & CommandHit)) return mover;
    }
    return nullptr;
}

// Neither floors, shots, the shooter nor (without friendly fire) its kind
// are hit, nor what the shot passes over.
bool Projectile::canHit(GameObject* mover, const GameObject& floor) {
    if (mover == nullptr || IsFloorKind(mover) || mover->kind == KindProjectile || mover == shooter) return false;
    if (shooter != nullptr && mover->kind == shooter->kind && friendlyFire == 0) return false;
    const int32_t allowance = mover->kind == KindPlayer ? OverPlayerEye : 0;
    return mover->height() + floor.elevation + placement.y + allowance > 0;
}

// The hit animation plays from the next step on; only a wall hit sounds.
Projectile::Flight Projectile::hit(bool creature) {
    hitFlic = creature ? creatureHitFlic : wallHitFlic;
    frameIndex = -1;
    exploding = 1;
    if (!creature && sound != nullptr) sound->playOnce();
    return Flight::Hit;
}

void Projectile::explode() {
    if (frameTime != 0) return;
    if (hitFlic != nullptr && takeFrame(hitFlic, 0)) return;
    if (sound != nullptr) sound->stop();
    finish();
}

// The clone is done: its entry may be taken again.
void Projectile::finish() {
    flags = static_cast<uint16_t>((flags | FlagFree) & ~FlagInFlight);
    --worldState.current->activeClones;
    dropCurrent();
}
