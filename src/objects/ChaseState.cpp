#include "objects/Monster.h"
#include "world/Angles.h"

namespace {

constexpr int16_t ChaseTurnSpeed = 23;  // every chaser turns alike, whatever its record says

}  // namespace

void ChaseState::enter() {
    monster->placement.turnSpeed = ChaseTurnSpeed;
    startAnimation(0);
    monster->chaseTurn();
    latch = 1;
}

void ChaseState::act() {
    if (monster->stationary) {
        actStationary();
        return;
    }
    monster->useAhead();
    if (patrol)
        actPatrolling();
    else
        actChasing();
    monster->reload();
}

// A stationary monster only turns; it never reloads, so it attacks only in
// melee reach.
void ChaseState::actStationary() {
    monster->chaseTurn();
    faceAndAttack();
}

// Walks its patrol heading, turning to look at the player after every
// look ahead. Once it faces the player it turns about and walks on in the
// same step.
void ChaseState::actPatrolling() {
    if (patrolTurned && !faceAndAttack()) monster->chaseTurn();
    if (patrolTurned) return;
    monster->turnToward(patrolHeading);
    latch = monster->wander();
    patrolTurned = monster->wanderCount == 0;
}

void ChaseState::actChasing() {
    if (monster->facePlayer() && monster->canSee()) attack();
    if (atLastFrame()) monster->chaseTurn();
    if (monster->playerAside())
        monster->chaseTurn();
    else
        latch = monster->wander();
}

bool ChaseState::faceAndAttack() {
    if (!monster->facePlayer()) return false;
    patrolTurned = 0;
    patrolHeading = NormaliseAngle(patrolHeading + 180);
    attackIfSeen();
    return true;
}

void ChaseState::attackIfSeen() {
    if (monster->canSee()) attack();
}

void ChaseState::attack() {
    if (monster->inMeleeReach())
        monster->switchTo(monster->melee);
    else if (monster->shotsLeft > 0)
        monster->switchTo(monster->shoot);
}
