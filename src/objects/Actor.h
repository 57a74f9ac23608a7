#pragma once
// A moving object with a command word: the part shared by the player and
// the monsters.

#include "objects/GameObject.h"

constexpr int32_t ActorRadius = 238;

class Actor : public GameObject {
public:
    explicit Actor(ObjectRecord& record);

    // Speed, heading and turn speed.
    void readParameters(LevelLine& line) override;

    int16_t isPlayer = 0;
    int16_t bobAmplitude = 0;
    int16_t turnStep = 0;
    int16_t moveStep = 0;
    int16_t bobPhase = 1;
    int32_t moveRamp = 0;
    int32_t turnRamp = 0;
    CommandWord lastMoveCommands = 0;
    int32_t aimCone = 90;
    char ownCode;
    int16_t launchOffset = 0;
};
