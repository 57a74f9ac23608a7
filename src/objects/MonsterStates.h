#pragma once
// The five states of a monster: waiting, chasing (or patrolling, or
// turning on the spot), striking in reach, shooting bursts, dying.

#include "objects/BehaviourState.h"

// Waits until the player is noticed or seen; leaving it wakes the monster.
class IdleState : public BehaviourState {
public:
    using BehaviourState::BehaviourState;
    void act() override;
    void leave() override;
};

// Turns toward the player and walks (or patrols, or only turns when
// stationary) until it can attack.
class ChaseState : public BehaviourState {
public:
    using BehaviourState::BehaviourState;
    void act() override;
    void enter() override;
    void persist(StateArchive& archive) override;

    int32_t patrol = 0;
    int32_t patrolTurned = 0;
    int16_t patrolHeading = 0;

private:
    void actStationary();
    void actPatrolling();
    void actChasing();
    // Facing the player: the patrol heads back the other way, and what is
    // seen is attacked.
    bool faceAndAttack();
    void attackIfSeen();
    // Melee in reach, else shooting while shots are left.
    void attack();
};

// Strikes once at the last frame of the attack animation while the player
// stays in reach and in sight.
class MeleeState : public BehaviourState {
public:
    using BehaviourState::BehaviourState;
    void act() override;
    void enter() override;
};

// Fires one shot of the burst each time the shoot frame comes.
class ShootState : public BehaviourState {
public:
    using BehaviourState::BehaviourState;
    void act() override;
    void enter() override;
};

// Plays the death animation once and leaves the body.
class DeathState : public BehaviourState {
public:
    using BehaviourState::BehaviourState;
    void act() override;
    void enter() override;
    void leave() override;
};
