#include "objects/Monster.h"

namespace {

bool CanShoot(Monster& monster) { return monster.facePlayer() && monster.canSee() && monster.shotsLeft > 0; }

}  // namespace

void ShootState::enter() {
    startAnimation(0);
    playSound();
}

// One shot each time the shoot frame comes; at the last frame the burst
// ends once it is spent or the player is out of sight.
void ShootState::act() {
    if (frameIndex == monster->shootFrame) {
        if (CanShoot(*monster) && latch == 0) {
            monster->shootOnce();
            latch = 1;
        }
        return;
    }
    if (atLastFrame() && !CanShoot(*monster)) monster->switchTo(monster->chase);
    latch = 0;
}
