#include "objects/Monster.h"

void IdleState::act() {
    if (monster->noticed() || monster->canSee()) monster->switchTo(monster->chase);
}

// The monster wakes with a call.
void IdleState::leave() {
    playSound();
    monster->activate();
}
