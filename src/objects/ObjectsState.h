#pragma once
// Process-wide state of the game objects: the player, the weapons the
// level defines, where they report, the exit flag, the kill count and the
// aiming spread cycles.

#include <cstdint>

class Player;
class StatusReport;
class Weapon;

constexpr int32_t WeaponSlots = 10;

struct ObjectsState {
    Player* player = nullptr;                      // the level's player while it exists
    Weapon* WeaponTable[WeaponSlots] = {};         // the weapon of each slot
    StatusReport* statusReport = nullptr;          // the played level's status display
    int32_t exitReached = 0;                       // the player walked into the exit
    int16_t killCount = 0;
    int16_t pitchSpread = 0;                       // positions in the shooters' spread cycles
    int16_t headingSpread = 0;

    void reset() { *this = ObjectsState{}; }
    // The spread cycles start again (each level, each monster built).
    void restartSpread() { pitchSpread = headingSpread = 0; }
};

extern ObjectsState objects;
