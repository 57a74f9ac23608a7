#pragma once
// The player: the actor under "M", with its health, keys, weapons and
// lives. It turns the frame's command word into movement, fire and use,
// picks things up, wades, rides teleports, dies and respawns, and reports
// to the status display.

#include <cstdint>
#include <memory>

#include "audio/Sound.h"
#include "objects/Actor.h"
#include "objects/ObjectsState.h"

class TriggerFloor;
class Weapon;

constexpr int32_t PlayerStats = 15;
constexpr int16_t PlayerLives = 5;

enum PlayerStat { StatHealth = 0, StatReserve = 1, StatMaxHealth = 2, StatMaxReserve = 3, StatKeys = 10 };

// What lifeCheck answers.
enum LifeStatus : int16_t { LifePlaying = 0, LifeRespawned = 1, LifeNoLivesLeft = 2, LifeLevelFinished = 3 };

// Give codes with a meaning of their own.
enum GiveCode : int16_t {
    GiveHealth = 0,
    GiveReserve = 1,
    GiveMaxHealth = 2,
    GiveMaxReserve = 3,
    GiveKeys = 10,
    GiveWeapon = 50,      // + slot
    GiveAmmunition = 60,  // + slot
    GiveTreasure = 99,
    GivePushX = 100,
    GivePushXToo = 101,
    GivePushZ = 102,
    GiveMapFlag = 200,
    GiveExit = 1000,
};

// The player's part of a saved game or of a level change.
struct PlayerCarryOver {
    int32_t health = 0;
    int32_t maxHealth = 0;
    int32_t held[WeaponSlots] = {};
    int32_t ammoMax[WeaponSlots] = {};
    int32_t ammo[WeaponSlots] = {};
    int32_t currentSlot = 0;
};

class Player : public Actor {
public:
    // Lives 5, no weapons, the player step scheduled every step; becomes
    // the global player.
    explicit Player(ObjectRecord& record);
    ~Player() override;
    void persist(StateArchive& archive) override;

    // Speed, heading, turn speed, stats 0..10, two sound names, stats
    // 12..14; then shows the health and slot 0's ammunition.
    void readParameters(LevelLine& line) override;
    // The player's height is its eye height.
    int32_t height() override { return elevation; }
    // The frame's command word (no source), or a hit (the projectile).
    void interact(CommandWord& commands, GameObject* source) override;
    // The actor's fire, then one unit of ammunition spent.
    int16_t fire(char projectileCode, int16_t targetKind) override;

    int16_t lifeCheck();
    bool give(int16_t code, int32_t amount);
    void selectWeapon(int16_t slot);
    void selectBest();
    void addWeapon(Weapon* weapon);
    uint8_t takeHurt();
    void saveCarryOver(PlayerCarryOver& record) const;
    void restoreCarryOver(const PlayerCarryOver& record);
    void cheatHealth();

    int16_t stats[PlayerStats] = {};
    std::unique_ptr<Sound> sound1;
    std::unique_ptr<Sound> hurtSound;
    Weapon* weapons[WeaponSlots] = {};
    int16_t ammoMax[WeaponSlots] = {};
    int16_t ammo[WeaponSlots] = {};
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

private:
    friend struct SavedActions;
    void stepAction();
    void switchWatcher();
    Weapon* weaponInHand() const { return weapons[currentSlot]; }
    // Lowers the weapon in hand; the switch watcher raises the pending one.
    void lowerForSwitch();
    bool giveWeapon(int16_t slot, int32_t amount);
    bool giveAmmunition(int16_t slot, int32_t amount);
    // One sliding move by (dx, dz), landing on the floor there.
    void push(int32_t dx, int32_t dz);
    void respawn();
};
