/*
 * Builds a monster, reads its list and gives each behaviour state its sequence and sound; after
 * that each picture request and, once awake, each scheduled step run one act of the current state,
 * and switchTo moves between states. Building any monster resets the shared kill count.
 */
#include "objects/Monster.h"

#include "objects/ObjectsState.h"
#include "resources/ResourceGetters.h"
#include "startup/Messages.h"
#include "world/Angles.h"
#include "world/LevelLine.h"
#include "world/World.h"

namespace {

constexpr int32_t EveryStep = 41;

}  // namespace

Monster::Monster(ObjectRecord& record)
    : Actor(record), state(&idle), idle(*this), chase(*this), melee(*this), shoot(*this), death(*this), startFlags(flags) {
    placement.radius = ActorRadius;
    objects.killCount = 0;
    objects.restartSpread();
}

void Monster::readParameters(LevelLine& line) {
    Actor::readParameters(line);
    // Zero speed makes it stationary: it bursts into shots on death, and is neither counted as a
    // kill nor drops anything but a key.
    stationary = placement.speed == 0;
    attackFlic = getFlic(line.readWord().c_str());
    deathFlic = getFlic(line.readWord().c_str());
    attackSound = soundByName(line.readWord().c_str());
    deathSound = soundByName(line.readWord().c_str());
    line.readInt16(hitPoints);
    // A negative count marks a dormant monster: -30 gives 30 hit points.
    if (hitPoints < 0) {
        dormant = 1;
        hitPoints = static_cast<int16_t>(-hitPoints);
    }
    startHitPoints = hitPoints;
    line.readInt32(awareness);
    line.readChar(projectileCode);
    line.readInt16(burstSize);
    line.readInt16(burstPause);
    line.readInt16(wanderPeriod);
    line.readChar(dropCode);
    line.readInt16(launchOffset);
    line.readInt16(shootFrame);
    // A negative period means patrolling: -5 gives a period of 5 and a patrol along the start
    // heading.
    if (wanderPeriod < 0) {
        wanderPeriod = static_cast<int16_t>(-wanderPeriod);
        chase.patrol = 1;
        chase.patrolHeading = NormaliseAngle(placement.heading);
        chase.patrolTurned = 1;
    }
    setUpStates();
}

void Monster::setUpStates() {
    idle.setUp(flic, sound.get(), placement.heading);
    chase.setUp(flic, nullptr, 0);
    melee.setUp(attackFlic, attackSound.get(), 0);
    shoot.setUp(attackFlic, attackSound.get(), 0);
    death.setUp(deathFlic, deathSound.get(), 0);
    picture = idle.picture;
}

// A state without an animation leaves the picture as it was.
Sprite* Monster::currentPicture() {
    behaviourStep();
    if (state->picture != nullptr) picture = state->picture;
    if (picture == nullptr) RaiseError(MessageText(41), code);
    // Halving comes before scaling: width 65 at scale 2 gives 64.
    placement.radius = picture->width / 2 * scale;
    Sprite* drawn = state->drawnPicture();
    return withDrawingFlags(drawn != nullptr ? drawn : picture);
}

Sprite* Monster::shownPicture() {
    Sprite* drawn = state->drawnPicture();
    // Nothing is stepped here, unlike currentPicture.
    if (drawn == nullptr) drawn = state->picture != nullptr ? state->picture : picture;
    return drawn == nullptr ? nullptr : withDrawingFlags(drawn);
}

GameObject* Monster::target() const {
    const World* world = worldState.current;
    return world == nullptr ? nullptr : world->ObjectTable[static_cast<uint8_t>(PlayerCode)];
}

void Monster::behaviourStep() {
    if (target() == nullptr) return;
    if (state->flic != nullptr) state->viewAngle = ViewAngle(*this);
    state->act();
}

void Monster::stepAction() {
    behaviourStep();
    // Once dead (die sets inactive), the step drops its own timed action.
    if (inactive) dropCurrent();
}

// The new state starts its animation from the view it last looked at;
// the drawing shows that first frame from the viewer's side.
void Monster::switchTo(BehaviourState& next) {
    state->leave();
    state = &next;
    state->enter();
}

void Monster::activate() {
    // Pauses are in seconds: 3 gives 72 steps.
    pauseTimer = burstPause * StepsPerSecond;
    shotsLeft = 0;
    wanderCount = wanderPeriod;
    inactive = 0;
    schedule(ActionOf<Monster, &Monster::stepAction>, EveryStep);
}
