#include "objects/Player.h"

#include "objects/ObjectsState.h"
#include "world/LevelLine.h"

Player::Player(ObjectRecord& record) : Actor(record) {
    isPlayer = 1;
    bobAmplitude = 20;
    aimCone = 30;
    launchOffset = -100;
    objects.player = this;
}

Player::~Player() {
    if (objects.player == this) objects.player = nullptr;
}

void Player::readParameters(LevelLine& line) {
    Actor::readParameters(line);
    for (int i = 0; i <= StatKeys; ++i) line.readInt16(stats[i]);
    sound1 = soundByName(line.readWord().c_str());
    hurtSound = soundByName(line.readWord().c_str());
    for (int i = StatKeys + 2; i < PlayerStats; ++i) line.readInt16(stats[i]);
}
