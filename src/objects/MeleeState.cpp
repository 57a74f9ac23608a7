#include "objects/Monster.h"

void MeleeState::enter() {
    startAnimation(0);
    playSound();
    latch = 0;
}

// One blow each time the attack animation reaches its last frame.
void MeleeState::act() {
    if (!atLastFrame()) {
        latch = 0;
        return;
    }
    if (monster->stationary) playSound();
    if (monster->inMeleeReach() && monster->canSee()) {
        if (latch == 0) {
            monster->fire(monster->projectileCode, KindPlayer);
            latch = 1;
        }
    } else {
        monster->switchTo(monster->chase);
    }
}
