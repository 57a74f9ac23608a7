// What play changes of every kind of object, written to a saved level and
// read back into a level built again from its file. References to other
// objects go by their codes in the table, pictures and sequences by their
// library numbers; indexes the game uses are refused outside their ranges.

#include "objects/BehaviourState.h"
#include "objects/Door.h"
#include "objects/LiquidFloor.h"
#include "objects/Monster.h"
#include "objects/MonsterStates.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "objects/StateArchive.h"
#include "objects/TriggerFloor.h"
#include "objects/Weapon.h"
#include "world/Angles.h"

namespace {

constexpr int16_t LastDegree = 359;
constexpr int16_t LastSlot = WeaponSlots - 1;

// The same code both writes and reads, so the field order here is the saved layout. Moving a line
// breaks saves written before. Only heading and pitch are bounded.
void PersistPlacement(StateArchive& a, Placement& p) {
    a.field(p.x);
    a.field(p.y);
    a.field(p.z);
    a.field(p.heading, int16_t{0}, LastDegree);
    a.field(p.turnSpeed);
    a.field(p.pitch, int16_t{0}, LastDegree);
    a.field(p.speed);
    a.field(p.step);
    a.field(p.radius);
}

// Each element is written in index order; N comes from the array's type, so resizing an array
// changes the layout.
template <typename T, size_t N>
void PersistAll(StateArchive& a, T (&values)[N]) {
    for (T& value : values) a.field(value);
}

}  // namespace

// Every kind calls this first and appends its own fields after it.
void GameObject::persist(StateArchive& a) {
    a.field(flags);
    a.field(elevation);
    a.field(mapMark);
    a.field(commands);
    a.field(frameOffsetX);
    a.field(frameOffsetY);
    PersistPlacement(a, placement);
    // A door shows its own copy of its picture; nothing that had a picture
    // is left without one.
    Sprite* const built = picture;
    // A door's picture is neither written nor read.
    if (kind != KindDoor) a.sprite(picture);
    if (a.reading() && built != nullptr && picture == nullptr) a.refuse("an object without its picture");
    a.field(frameIndex);
    a.field(frameTime);
    a.field(relocations);
}

void Actor::persist(StateArchive& a) {
    GameObject::persist(a);
    a.field(bobAmplitude);
    a.field(turnStep);
    a.field(moveStep);
    a.field(bobPhase);
    a.field(moveRamp);
    a.field(turnRamp);
    a.field(lastMoveCommands);
    a.field(aimCone);
    a.field(mouseTurn);
    a.field(mouseMove);
}

void Player::persist(StateArchive& a) {
    Actor::persist(a);
    PersistAll(a, stats);
    for (Weapon*& weapon : weapons) a.object(weapon, KindWeapon);
    PersistAll(a, ammoMax);
    PersistAll(a, ammo);
    // Both slots must index `weapons`, so they are bounded to 0..WeaponSlots-1.
    a.field(currentSlot, int16_t{0}, LastSlot);
    a.field(pendingSlot, int16_t{0}, LastSlot);
    a.field(lives);
    a.field(treasure);
    a.field(unarmed);
    a.field(sinkTarget);
    a.object(lastFloor);
    a.field(hurt);
    a.field(deathState);
    a.field(floorCode);
    // The target may only be a trigger floor; lastFloor above takes an object of any kind.
    a.object(teleportTarget, KindTriggerFloor);
    a.field(teleportState);
    a.field(savedElevation);
}

void Monster::persist(StateArchive& a) {
    Actor::persist(a);
    BehaviourState* const states[] = {&idle, &chase, &melee, &shoot, &death};
    // The current state is saved as its index: melee gives 2. A state pointer matching none of the
    // first four ends at 4, the death state.
    int8_t current = 0;
    while (current < 4 && states[current] != state) ++current;
    a.field(current, int8_t{0}, int8_t{4});
    // When writing, this sets the same state again; when reading, it selects the saved one.
    state = states[current];
    // All five states are saved in a fixed order, not just the current one.
    for (BehaviourState* s : states) s->persist(a);
    a.field(keys);
    PersistPlacement(a, startPlacement);
    a.field(spawnCount);
    a.field(dormant);
    a.field(wasHit);
    a.field(wanderCount);
    a.field(hitPoints);
    a.field(shotsLeft);
    a.field(pauseTimer);
    a.field(inactive);
}

void BehaviourState::persist(StateArchive& a) {
    Sprite* const built = picture;
    a.sprite(picture);
    if (a.reading() && built != nullptr && picture == nullptr) a.refuse("a monster without its picture");
    a.field(stopAnimation);
    a.field(frameIndex);
    a.field(viewAngle, int16_t{0}, LastDegree);
    a.field(latch);
    a.field(startShown_);
}

void ChaseState::persist(StateArchive& a) {
    BehaviourState::persist(a);
    a.field(patrol);
    a.field(patrolTurned);
    a.field(patrolHeading, int16_t{0}, LastDegree);
}

void Door::persist(StateArchive& a) {
    GameObject::persist(a);
    // doorState must lie in DoorOpen..DoorShotOpen.
    a.field(doorState, uint8_t{DoorOpen}, uint8_t{DoorShotOpen});
    a.field(pending);
    a.field(occupants);
    a.field(span, int16_t{1}, DoorSpan);
    // A door's picture is not saved, so a door read back as shot open has showShotOpen called
    // again.
    if (a.reading() && doorState == DoorShotOpen) showShotOpen();
    // frameIndex is read earlier, in GameObject::persist, so it can only be checked once span is
    // known: with a span of 3, frames 0..4 pass.
    if (a.reading() && (frameIndex < 0 || frameIndex > span + 1)) a.refuse("a door past its span");
}

void Weapon::persist(StateArchive& a) {
    GameObject::persist(a);
    a.field(weaponState, int16_t{WeaponHolstered}, int16_t{WeaponFiring});
    a.field(transition);
    a.field(drawOffsetX);
    a.field(drawOffsetY);
}

void LiquidFloor::persist(StateArchive& a) {
    GameObject::persist(a);
    // Liquid frames run from 0 to LiquidFlowSteps inclusive.
    if (a.reading() && (frameIndex < 0 || frameIndex > LiquidFlowSteps)) a.refuse("a liquid past its flow");
}

void TriggerFloor::persist(StateArchive& a) {
    GameObject::persist(a);
    a.field(signal);
    // The spawn list is bounded by the size of its own array.
    a.text(spawnList, sizeof spawnList);
}

void Projectile::persist(StateArchive& a) {
    GameObject::persist(a);
    PersistAll(a, frameOffsets);
    a.field(exploding);
    a.field(damage);
    a.object(shooter);
    a.flic(hitFlic);
    // The hit sequence is either null or one of the two sequences this projectile holds.
    if (a.reading() && hitFlic != nullptr && hitFlic != creatureHitFlic && hitFlic != wallHitFlic)
        a.refuse("a shot with another kind's sequence");
}
