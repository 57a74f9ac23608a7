#include "objects/Projectile.h"

#include "resources/ResourceGetters.h"
#include "world/LevelLine.h"

void Projectile::readParameters(LevelLine& line) {
    int32_t speed = 0;
    line.readInt32(speed);
    placement.speed = speed;
    placement.step = -speed;  // a shot moves forward
    line.readInt16(reserved);
    creatureHitFlic = getFlic(line.readWord().c_str());
    line.readInt16(damage);
    if (damage < 0) {
        friendlyFire = 1;
        damage = static_cast<int16_t>(-damage);
    }
    wallHitFlic = getFlic(line.readWord().c_str());
    placement.y = -elevation;
}
