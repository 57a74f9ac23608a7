#pragma once
// A monster: an actor driven by five behaviour states.

#include <memory>

#include "audio/Sound.h"
#include "objects/Actor.h"
#include "objects/BehaviourState.h"

constexpr int32_t MonsterTextLimit = 39;

class Monster : public Actor {
public:
    explicit Monster(ObjectRecord& record);

    // The monster's own list (speed, heading, turn speed, sequences,
    // sounds, hit points, awareness, projectile, bursts, wander, drop,
    // launch offset, shoot frame, a text), then the states' set-up.
    void readParameters(LevelLine& line) override;
    // The current state's frame, with the radius it gives.
    Sprite* currentPicture() override;

    BehaviourState* state;
    int16_t keys = 0;
    Placement startPlacement;
    int32_t spawnCount = 0;
    int16_t shootFrame = 0;
    int16_t dormant = 0;
    int16_t stationary = 0;
    uint8_t wasHit = 0;
    Flic* attackFlic = nullptr;
    Flic* deathFlic = nullptr;
    std::unique_ptr<Sound> attackSound;
    std::unique_ptr<Sound> deathSound;
    char dropCode = 0;
    int16_t wanderCount = 0;
    int16_t wanderPeriod = 0;
    BehaviourState idle;
    ChaseState chase;
    BehaviourState melee;
    BehaviourState shoot;
    BehaviourState death;
    int16_t hitPoints = 0;
    int16_t startHitPoints = 0;
    int16_t burstSize = 0;
    int16_t burstPause = 0;
    int16_t shotsLeft = 0;
    int32_t pauseTimer = 0;
    int32_t awareness = 0;
    char projectileCode = 0;
    int32_t inactive = 1;

private:
    void setUpStates();
};
