#include "objects/BehaviourState.h"

#include "objects/GameObject.h"
#include "world/Angles.h"

BehaviourState::BehaviourState(Monster& owner) : ActionList(ObjectActionCapacity), monster(&owner) {}

void BehaviourState::setUp(Flic* animation, Sound* stateSound, int16_t angle) {
    flic = animation;
    sound = stateSound;
    viewAngle = angle;
    // Any heading picks a view, a negative one too.
    picture = flic == nullptr ? nullptr : frameInfo(flic, 0, NormaliseAngle(viewAngle)).sprite;
}
