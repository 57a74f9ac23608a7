#include "objects/Door.h"
#include "objects/Item.h"
#include "objects/Monster.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "world/World.h"

namespace {

int16_t DamageOf(const GameObject* source) {
    return source != nullptr && source->kind == KindProjectile ? static_cast<const Projectile*>(source)->damage : 0;
}

bool IsKey(const GameObject* object) {
    return object != nullptr && object->kind == KindItem && static_cast<const Item*>(object)->giveCode == GiveKeys;
}

// Only what may lie in the thing map is left behind: an item, a weapon or
// a decoration. A code naming anything else (the player, a monster, a shot
// in flight, a wall) or nothing is not left.
bool IsDroppable(const GameObject* object) {
    return object != nullptr &&
           (object->kind == KindItem || object->kind == KindWeapon || object->kind == KindDecoration);
}

// A key is left whatever lies in the cell; anything else only in an empty
// cell that is not liquid, and only by a monster that walks. A walker's
// body also leaves the count of a door it stands in.
void LeaveDrop(World& world, const Monster& monster, int32_t cell) {
    const auto dropCode = static_cast<uint8_t>(monster.dropCode);
    if (IsKey(world.ObjectTable[dropCode])) world.ThingMap[cell] = dropCode;
    if (monster.stationary) return;
    GameObject* thing = world.objectIn(world.ThingMap, cell);
    const bool dryFloor = world.objectIn(world.FloorCeilingMap, cell)->kind != KindLiquidFloor;
    if (IsFloorKind(thing) && dryFloor && IsDroppable(world.ObjectTable[dropCode])) world.ThingMap[cell] = dropCode;
    if (thing != nullptr && thing->kind == KindDoor) {
        auto& door = static_cast<Door&>(*thing);
        if (door.occupants > 0) --door.occupants;
    }
}

}  // namespace

void Monster::interact(CommandWord& commands, GameObject* source) {
    if (hitPoints == 0 || !(commands & CommandHit)) return;
    commands &= ~CommandHit;
    hitPoints = static_cast<int16_t>(hitPoints - DamageOf(source));
    wasHit = 1;
    // A monster that never shoots stops patrolling and looks ahead at once.
    if (burstSize == 0) {
        chase.patrol = 0;
        wanderCount = wanderPeriod;
    }
    if (hitPoints > 0) return;
    hitPoints = 0;
    switchTo(death);
}

void Monster::die() {
    World& world = *worldState.current;
    const int32_t cell = world.cellAt(placement.x, placement.z);
    world.MovingMap[cell] = BlankCode;
    LeaveDrop(world, *this, cell);
    if (!stationary) ++objects.killCount;
    flags |= FlagPassable;
    inactive = 1;
}

// A monster listed again while it lives counts as killed, so that the
// kills keep in step with the level total.
void Monster::spawn() {
    if (spawnCount != 0 && state != &death && !stationary) {
        ++objects.killCount;
        return;
    }
    World& world = *worldState.current;
    standDown(world);
    placement = startPlacement;
    ++relocations;
    ++spawnCount;
    const int32_t cell = world.cellAt(placement.x, placement.z);
    if (IsFloorKind(world.objectIn(world.MovingMap, cell))) world.MovingMap[cell] = static_cast<uint8_t>(ownCode);
    hitPoints = startHitPoints;
    state = &idle;
}

// What the monster was doing ends before it starts again: an awake one
// stops stepping (waking schedules its step anew), a dying one stops its
// animation and leaves no mark where it fell, and a body is solid again.
void Monster::standDown(World& world) {
    cancel(ActionOf<Monster, &Monster::stepAction>);
    inactive = 1;
    death.cancelAnimation();
    const int32_t cell = world.cellAt(placement.x, placement.z);
    if (world.MovingMap[cell] == static_cast<uint8_t>(ownCode)) world.MovingMap[cell] = BlankCode;
    flags = static_cast<uint16_t>((flags & ~FlagPassable) | (startFlags & FlagPassable));
}
