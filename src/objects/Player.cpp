/*
 * Builds the player, which then stands as the global player until it is destroyed. Its parameters
 * come from its level line, and every shot it fires spends ammunition from the slot in hand.
 */
#include "objects/Player.h"

#include "objects/ObjectsState.h"
#include "objects/StatusReport.h"
#include "world/LevelLine.h"

namespace {

constexpr int32_t EveryStep = 41;
constexpr int32_t CheatMaximumHealth = 999;

}  // namespace

Player::Player(ObjectRecord& record) : Actor(record) {
    isPlayer = 1;
    bobAmplitude = 20;
    aimCone = 30;
    launchOffset = -100;
    // The player's own step action is scheduled here, so every player runs it.
    schedule(ActionOf<Player, &Player::stepAction>, EveryStep);
    objects.player = this;
}

Player::~Player() {
    // The global is cleared only if it still points here, so a newer player is not unset.
    if (objects.player == this) objects.player = nullptr;
}

void Player::readParameters(LevelLine& line) {
    Actor::readParameters(line);
    // Stats 0..10 are read, then two sound names, then stats from 12 on; stat 11 is never read
    // here.
    for (int i = 0; i <= StatKeys; ++i) line.readInt16(stats[i]);
    sound1 = soundByName(line.readWord().c_str());
    hurtSound = soundByName(line.readWord().c_str());
    for (int i = StatKeys + 2; i < PlayerStats; ++i) line.readInt16(stats[i]);
    Report(&StatusReport::setHealth, stats[StatHealth]);
    Report(&StatusReport::setAmmunition, ammo[0]);
}

// Every pull of the trigger spends a unit, whether or not a shot left.
int16_t Player::fire(char projectileCode, int16_t targetKind) {
    const int16_t damage = Actor::fire(projectileCode, targetKind);
    // The ammunition code is 60 plus the slot, so slot 2 gives code 62 with -1.
    give(static_cast<int16_t>(GiveAmmunition + currentSlot), -1);
    return damage;
}

uint8_t Player::takeHurt() {
    const uint8_t wasHurt = hurt;
    // Reading the hurt flag clears it, so each hurt is reported once.
    hurt = 0;
    return wasHurt;
}

void Player::cheatHealth() { give(GiveMaxHealth, CheatMaximumHealth); }
