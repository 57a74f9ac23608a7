#pragma once
// The player: the actor under "M", with its health, keys, weapons and lives.

#include <memory>

#include "audio/Sound.h"
#include "objects/Actor.h"

class TriggerFloor;
class Weapon;

constexpr int32_t PlayerStats = 15;
constexpr int16_t PlayerLives = 5;

enum PlayerStat { StatHealth = 0, StatReserve = 1, StatMaxHealth = 2, StatMaxReserve = 3, StatKeys = 10 };

class Player : public Actor {
public:
    explicit Player(ObjectRecord& record);
    ~Player() override;

    // Speed, heading, turn speed, stats 0..10, two sound names, stats 12..14.
    void readParameters(LevelLine& line) override;
    // The player's height is its eye height.
    int32_t height() override { return elevation; }

    int16_t stats[PlayerStats] = {};
    std::unique_ptr<Sound> sound1;
    std::unique_ptr<Sound> hurtSound;
    Weapon* weapons[10] = {};
    int16_t ammoMax[10] = {};
    int16_t ammo[10] = {};
    int16_t currentSlot = 0;
    int16_t pendingSlot = 0;
    int16_t lives = PlayerLives;
    int16_t treasure = 0;
    int16_t unarmed = 1;
    int16_t sinkTarget = 0;
    GameObject* lastFloor = nullptr;
    uint8_t hurt = 0;
    uint8_t deathState = 0;
    char floorCode = 0;
    TriggerFloor* teleportTarget = nullptr;
    int32_t teleportState = 0;
    int32_t savedElevation = 0;
};
