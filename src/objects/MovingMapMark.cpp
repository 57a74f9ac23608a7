/*
 * Keeps an actor's ownCode in the moving-map cell under its x and z, and clears that cell when the
 * actor leaves it.
 */
#include "objects/MovingMapMark.h"

namespace {

int32_t CellOf(const World& world, const Actor& actor) { return world.cellAt(actor.placement.x, actor.placement.z); }

}  // namespace

void LeaveMovingMap(World& world, const Actor& actor) { world.MovingMap[CellOf(world, actor)] = BlankCode; }

void EnterMovingMap(World& world, const Actor& actor) {
    world.MovingMap[CellOf(world, actor)] = static_cast<uint8_t>(actor.ownCode);
}

void MoveActorTo(World& world, Actor& actor, const Placement& to) {
    // The old cell must be cleared before the placement changes; cleared afterwards, the blank
    // would land on the new cell.
    LeaveMovingMap(world, actor);
    actor.placement = to;
    EnterMovingMap(world, actor);
}
