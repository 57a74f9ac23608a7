#include <algorithm>

#include "objects/Actor.h"
#include "objects/Door.h"
#include "objects/FloorCell.h"
#include "world/Angles.h"
#include "world/Collision.h"
#include "world/World.h"

using namespace cmd;

namespace {

constexpr CommandWord ConsumedCommands =
    TurnLeft | TurnRight | ForwardAlt | Back | Forward | Run | StrafeLeft | StrafeRight | InLiquid | MouseMovement;
constexpr CommandWord WalkCommands = Forward | ForwardAlt | Back;
constexpr CommandWord MoveCommands = WalkCommands | StrafeLeft | StrafeRight;
constexpr int32_t RampStep = 41;
constexpr int32_t RampFull = 250;
constexpr int32_t BobSteps = 8;
constexpr int32_t QuarterSteps = 3;  // the fourth quarter is not taken
constexpr int32_t FallPerQuarter = 75;
constexpr int32_t PlayerReach = 30000;
constexpr int32_t PlayerFootprint = 170;
constexpr int32_t Footprint = 100;
constexpr int32_t StandingProbe = 160;
constexpr int32_t DuckRoom = 110;

// The eye rises for eight walking steps and sinks for eight.
void BobEye(Actor& actor) {
    if (actor.bobPhase > 0) {
        actor.elevation = static_cast<int16_t>(actor.elevation + actor.bobAmplitude);
        if (++actor.bobPhase == BobSteps + 1) actor.bobPhase = -1;
    } else {
        actor.elevation = static_cast<int16_t>(actor.elevation - actor.bobAmplitude);
        if (--actor.bobPhase == -(BobSteps + 1)) actor.bobPhase = 1;
    }
}

void Ramp(Actor& actor, CommandWord c) {
    actor.turnRamp = (c & (TurnLeft | TurnRight)) ? std::min(actor.turnRamp + RampStep, RampFull) : 0;
    if (c & MoveCommands) {
        actor.moveRamp = std::min(actor.moveRamp + RampStep, RampFull);
        actor.lastMoveCommands = c;
    } else {
        actor.moveRamp = std::max(actor.moveRamp - RampStep, 0);
    }
}

// With the mouse bit, the mouse's amounts are the steps; a part the mouse
// left at 0 (it only turned, or only walked) is the keys' ramp's, so a walk
// by the keys glides on while the mouse turns. A word with the bit and no
// amounts at all stands still, as it always has.
void TakeSteps(Actor& actor, CommandWord c) {
    const bool mouse = (c & MouseMovement) != 0;
    const bool mouseTurns = mouse && (actor.mouseTurn != 0 || actor.mouseMove == 0);
    const bool mouseWalks = mouse && (actor.mouseMove != 0 || actor.mouseTurn == 0);
    actor.turnStep = mouseTurns ? actor.mouseTurn
                                : static_cast<int16_t>(actor.placement.turnSpeed * actor.turnRamp / RampFull + 1);
    actor.moveStep = mouseWalks ? actor.mouseMove
                                : static_cast<int16_t>(actor.placement.speed * actor.moveRamp / RampFull);
    if (mouseWalks) actor.moveRamp = 0;
    if (mouse) actor.mouseTurn = actor.mouseMove = 0;
    if (c & Run) actor.moveStep = static_cast<int16_t>(actor.moveStep * 2);
}

void Turn(Actor& actor, CommandWord c) {
    Placement& at = actor.placement;
    if (c & TurnLeft)
        at.heading = NormaliseAngle(at.heading + actor.turnStep);
    else if (c & TurnRight)
        at.heading = NormaliseAngle(at.heading - actor.turnStep);
    else
        actor.turnStep = 0;
}

// The movement bits to follow: the last commanded ones, so that the actor
// glides on while its ramp runs down, unless only the second forward is
// given.
CommandWord MovesOf(const Actor& actor, CommandWord c) {
    const bool onlyForwardAlt = (c & ForwardAlt) && !(c & (Back | StrafeRight | StrafeLeft | Forward));
    return onlyForwardAlt ? c : actor.lastMoveCommands;
}

Door* DoorIn(World& world, int32_t cell) {
    GameObject* thing = world.objectIn(world.ThingMap, cell);
    return thing != nullptr && thing->kind == KindDoor ? static_cast<Door*>(thing) : nullptr;
}

// The floor/ceiling map holds only floors (the level set-up admits nothing else).
const FloorCell& FloorAt(const World& world, int32_t x, int32_t z) {
    return *static_cast<const FloorCell*>(world.objectIn(world.FloorCeilingMap, world.cellAt(x, z)));
}

}  // namespace

bool Actor::applyCommands() {
    const CommandWord c = commands;
    commands &= ~ConsumedCommands;
    const int32_t startX = placement.x;
    const int32_t startZ = placement.z;
    if (c & WalkCommands) BobEye(*this);
    Ramp(*this, c);
    TakeSteps(*this, c);
    Turn(*this, c);
    const CommandWord moves = MovesOf(*this, c);
    if (moves & (ForwardAlt | Forward)) walkStep(-moveStep, 0);
    if (moves & Back) walkStep(moveStep, 0);
    if (moves & StrafeLeft) walkStep(-moveStep, 1);
    if (moves & StrafeRight) walkStep(moveStep, 1);
    return placement.x != startX || placement.z != startZ;
}

void Actor::walkStep(int32_t length, int32_t sideways) {
    World& world = *worldState.current;
    const int32_t reach = isPlayer ? PlayerReach : elevation;
    placement.step = length >> 2;
    for (int32_t quarter = 0; quarter < QuarterSteps; ++quarter) {
        const int32_t floorBefore = leaveCell();
        StepMove(world, placement, sideways, reach);
        landAfterMove(floorBefore);
    }
    placement.step = length;
}

int32_t Actor::standingLevel() {
    const int32_t footprint = isPlayer ? PlayerFootprint : Footprint;
    return -FloorUnder(*worldState.current, placement.x, placement.z, footprint) - standingHeight();
}

int32_t Actor::leaveCell() {
    World& world = *worldState.current;
    const int32_t floorBefore = standingLevel();
    const int32_t left = world.cellAt(placement.x, placement.z);
    if (Door* door = DoorIn(world, left); door != nullptr && door->occupants > 0) --door->occupants;
    world.MovingMap[left] = BlankCode;
    return floorBefore;
}

void Actor::landAfterMove(int32_t floorBefore) {
    World& world = *worldState.current;
    const int32_t entered = world.cellAt(placement.x, placement.z);
    if (Door* door = DoorIn(world, entered)) ++door->occupants;
    const int32_t floorAfter = standingLevel();
    // Falling 75 per quarter step; standing on (or lifted onto) the floor.
    placement.y += FallPerQuarter;
    if (std::min(floorBefore, placement.y) >= floorAfter) placement.y = floorAfter;
    world.MovingMap[entered] = static_cast<uint8_t>(ownCode);
}

int16_t Actor::standingHeight() {
    const World& world = *worldState.current;
    const int32_t x = placement.x;
    const int32_t z = placement.z;
    const FloorCell* floors[] = {&FloorAt(world, x, z), &FloorAt(world, x - StandingProbe, z - StandingProbe),
                                 &FloorAt(world, x - StandingProbe, z + StandingProbe),
                                 &FloorAt(world, x + StandingProbe, z - StandingProbe),
                                 &FloorAt(world, x + StandingProbe, z + StandingProbe)};
    bool allLiquid = true;
    int32_t lowestCeiling = floors[0]->ceilingHeight;
    for (const FloorCell* floor : floors) {
        allLiquid = allLiquid && floor->kind == KindLiquidFloor;
        lowestCeiling = std::min<int32_t>(lowestCeiling, floor->ceilingHeight);
    }
    // Wading or ducking: a quarter of the eye height.
    if (allLiquid || lowestCeiling < elevation + DuckRoom) return static_cast<int16_t>(elevation >> 2);
    return elevation;
}
