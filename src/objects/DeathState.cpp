#include "objects/Monster.h"

namespace {

constexpr int16_t BurstPieces = 12;
constexpr int16_t BurstAngle = 30;

}  // namespace

// A stationary monster bursts into twelve shots all around.
void DeathState::enter() {
    latch = 1;
    startAnimation(1);
    playSound();
    monster->melee.stopSound();
    monster->shoot.stopSound();
    if (!monster->stationary) return;
    for (int16_t piece = 0; piece < BurstPieces; ++piece)
        monster->fireAt(monster->projectileCode, static_cast<int16_t>(piece * BurstAngle));
}

// The body stays on the last frame.
void DeathState::act() {
    if (!latch || !atLastFrame()) return;
    latch = 0;
    endAnimation();
    monster->die();
}

void DeathState::leave() {
    endAnimation();
    stopSound();
}

