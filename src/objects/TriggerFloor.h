#pragma once
// A floor that wakes monsters, signals another object once, or teleports
// the player.

#include "objects/FloorCell.h"

constexpr int32_t SpawnListLimit = 254;

class TriggerFloor : public FloorCell {
public:
    using FloorCell::FloorCell;
    void persist(StateArchive& archive) override;

    // The floor cell's parameters, the target's character, the signal and
    // the characters of the monsters to spawn (spaces removed).
    void readParameters(LevelLine& line) override;
    // Spawns the listed monsters once, signals the target once, or (a
    // negative signal) moves the player onto the target.
    void trigger();

    char targetCode = 0;
    int32_t signal = 0;
    char spawnList[SpawnListLimit + 2] = {};
};
