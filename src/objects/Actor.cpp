/*
 * Gives an actor the actor radius and takes its object code as its own, then reads its speed,
 * heading and turn speed from the level line.
 */
#include "objects/Actor.h"

#include "world/LevelLine.h"

Actor::Actor(ObjectRecord& record) : GameObject(record), ownCode(code) { placement.radius = ActorRadius; }

void Actor::readParameters(LevelLine& line) {
    line.readInt32(placement.speed);
    line.readInt16(placement.heading);
    line.readInt16(placement.turnSpeed);
}
