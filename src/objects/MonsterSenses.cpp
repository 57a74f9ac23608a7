/*
 * Senses and steering for a monster, all measured against the global player. Distance is the
 * larger of the x and z gaps; the noticing, reach, facing and aside tests build on it and on the
 * heading to the player. Turning only sets a turn command, and chaseTurn and wander then call
 * applyCommands to carry it out. Wander lifts the monster's mark from the moving map while a
 * quarter-cell probe runs, then writes it back. Burst fire uses two counters: shotsLeft counts
 * down with each shot and pauseTimer counts down between bursts.
 */
#include <algorithm>
#include <cstdlib>

#include "objects/Monster.h"
#include "objects/MovingMapMark.h"
#include "objects/Player.h"
#include "world/Angles.h"
#include "world/Collision.h"
#include "world/World.h"

namespace {

// facePlayer snaps the heading onto the player only when it is within this many degrees on either
// side.
constexpr int32_t FacingSlack = 22;
// playerAside holds for heading differences from 46 to 314, so the player must be more than 45
// degrees off either side.
constexpr int32_t AsideFrom = 46;
constexpr int32_t AsideTo = 314;
// A heading-minus-target difference of 0..180 means the target has the lower heading, and turning
// right lowers the heading.
constexpr int32_t TurnRightBelow = 181;
constexpr int32_t LookAheadReach = 10000;

// The direction of the vector from `from` to (x, z) as a heading.
int16_t HeadingTo(const Placement& from, int32_t x, int32_t z) {
    return NormaliseAngle(360 - AngleOfVector(z - from.z, x - from.x));
}

}  // namespace

int32_t Monster::distance() const {
    const Placement& p = player().placement;
    // This is not a straight-line distance: gaps of 300 in x and 500 in z give 500.
    return std::max(std::abs(p.x - placement.x), std::abs(p.z - placement.z));
}

bool Monster::noticed() {
    // Being hit makes the monster notice at any range, and the hit is then cleared so it counts
    // once; a notice in range also clears it.
    if (distance() >= awareness && !wasHit) return false;
    wasHit = 0;
    return true;
}

bool Monster::inMeleeReach() const {
    const int32_t side = worldState.current->cellSide;
    // Reach is one and a half cells, capped by awareness: with a cellSide of 64 and an awareness
    // of 80, the reach is min(96, 80) = 80.
    return distance() <= std::min(side + side / 2, awareness);
}

int16_t Monster::angleToPlayer() const {
    const Placement& p = player().placement;
    return HeadingTo(placement, p.x, p.z);
}

bool Monster::facePlayer() {
    const int16_t a = angleToPlayer();
    int32_t d = NormaliseAngle(a - placement.heading);
    // The difference is folded onto 0..180 whichever way round it lies, so 340 becomes 20.
    if (d > 180) d = 360 - d;
    if (d > FacingSlack) return false;
    placement.heading = a;
    return true;
}

bool Monster::canSee() { return lineOfSight(&player(), placement.heading); }

bool Monster::playerAside() const {
    const int32_t d = NormaliseAngle(placement.heading - angleToPlayer());
    return d >= AsideFrom && d <= AsideTo;
}

void Monster::turnToward(int16_t target) {
    // A target closer than one step's turnSpeed is taken at once; otherwise one turn command is
    // added per call until it is.
    const int32_t d = NormaliseAngle(placement.heading - target);
    if (d < placement.turnSpeed)
        placement.heading = target;
    else
        commands |= d < TurnRightBelow ? cmd::TurnRight : cmd::TurnLeft;
}

void Monster::chaseTurn() {
    turnToward(angleToPlayer());
    applyCommands();
}

// Every `wanderPeriod` steps a quarter cell ahead is tried; when the slide
// keeps the monster in its cell, it turns to where the slide took it.
bool Monster::wander() {
    bool wayAhead = true;
    // The post-increment means a wanderPeriod of 3 probes on every fourth call.
    if (wanderCount++ >= wanderPeriod) {
        wanderCount = 0;
        World& world = *worldState.current;
        LeaveMovingMap(world, *this);
        Placement ahead = placement;
        // A negative step is a forward step, as in the cell-ahead probes elsewhere; the probe
        // moves only the copy `ahead`.
        ahead.step = -world.cellSide / 4;
        StepMove(world, ahead, 0, LookAheadReach);
        // If the slide cannot leave the current cell, the way ahead counts as blocked, and the
        // heading is aimed at where the slide stopped.
        if (world.cellAt(ahead.x, ahead.z) == world.cellAt(placement.x, placement.z)) {
            wayAhead = false;
            placement.heading = HeadingTo(placement, ahead.x, ahead.z);
        }
        EnterMovingMap(world, *this);
    }
    // The forward command is added on every call, whether or not a probe ran.
    commands |= cmd::ForwardAlt;
    applyCommands();
    return wayAhead;
}

void Monster::reload() {
    // Every call counts the pause down; once it reaches zero, every later call refills the burst.
    if (pauseTimer-- <= 0) shotsLeft = burstSize;
}

void Monster::shootOnce() {
    if (shotsLeft-- <= 0) return;
    fire(projectileCode, KindPlayer);
    // Each shot restarts the pause, so the refill comes burstPause seconds after the last shot of
    // the burst.
    pauseTimer = burstPause * StepsPerSecond;
}

void Monster::useAhead() {
    // The monster takes the player's current keys before it uses whatever stands one cell ahead.
    if (objects.player != nullptr) keys = objects.player->stats[StatKeys];
    World& world = *worldState.current;
    Placement ahead = placement;
    ahead.step = -world.cellSide;
    CommandWord use = cmd::Use;
    if (GameObject* thing = ObjectAhead(world, ahead, ThingGrid, false)) thing->interact(use, this);
}
