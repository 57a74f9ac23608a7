#include "objects/BehaviourState.h"

#include "objects/GameObject.h"

BehaviourState::BehaviourState(Monster& owner) : ActionList(ObjectActionCapacity), monster(&owner) {}

void BehaviourState::setUp(Flic* animation, Sound* stateSound, int16_t angle) {
    flic = animation;
    sound = stateSound;
    viewAngle = angle;
    picture = flic == nullptr ? nullptr : frameInfo(flic, 0, viewAngle).sprite;
}
