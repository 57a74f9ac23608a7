#pragma once
// One state of a monster's behaviour (idle, chase, melee, shoot, death):
// its own animation and sound, and timed actions of its own.

#include <cstdint>

#include "audio/Sound.h"
#include "objects/ActionList.h"
#include "resources/Flic.h"
#include "resources/Sprite.h"

class Monster;

class BehaviourState : public ActionList {
public:
    explicit BehaviourState(Monster& owner);

    // The state's animation and sound; its picture becomes frame 0 of the
    // view for `angle`, or none without an animation.
    void setUp(Flic* animation, Sound* stateSound, int16_t angle);

    Sound* sound = nullptr;  // not owned
    Flic* flic = nullptr;
    Sprite* picture = nullptr;
    int32_t soundMode = 0;
    int32_t stopAnimation = 0;
    int16_t frameIndex = 0;
    int16_t viewAngle = 0;
    Monster* monster;
    int32_t latch = 0;
};

// The chase state also remembers a patrol.
class ChaseState : public BehaviourState {
public:
    using BehaviourState::BehaviourState;

    int32_t patrol = 0;
    int32_t patrolTurned = 0;
    int16_t patrolHeading = 0;
};
