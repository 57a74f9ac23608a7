/*
 * Sets up shots. A template shot reads its parameters from a level line. clone builds a new shot
 * from a template for a table entry, launch places it at the shooter's position and schedules fly,
 * and the frame helpers move frameIndex through a sequence seen from a view angle.
 */
#include "objects/Projectile.h"

#include "resources/ResourceGetters.h"
#include "world/Angles.h"
#include "world/LevelLine.h"

void Projectile::readParameters(LevelLine& line) {
    int32_t speed = 0;
    line.readInt32(speed);
    placement.speed = speed;
    // Forward steps are negative; flySubSteps splits this step into negative sub-steps.
    placement.step = -speed;  // a shot moves forward
    line.readInt16(reserved);
    creatureHitFlic = getFlic(line.readWord().c_str());
    line.readInt16(damage);
    // A negative damage marks friendly fire: -30 becomes damage 30 with friendlyFire 1.
    if (damage < 0) {
        friendlyFire = 1;
        damage = static_cast<int16_t>(-damage);
    }
    wallHitFlic = getFlic(line.readWord().c_str());
    // Heights are kept negated in y, which is why subStep measures height above the floor as -to.y
    // - floor.elevation.
    placement.y = -elevation;
}

namespace {

// The head of a shot's record, taken from its kind. A shot takes its
// frames as it flies, not from the frame-advance action.
ObjectRecord RecordOf(const Projectile& templateShot, char code) {
    ObjectRecord record;
    record.kind = templateShot.kind;
    record.code = code;
    record.scale = templateShot.scale;
    record.elevation = templateShot.elevation;
    record.mapMark = templateShot.mapMark;
    record.picture = templateShot.picture;
    record.flic = templateShot.flic;
    record.flags = static_cast<uint16_t>(templateShot.flags & ~FlagAnimated);
    // The shot gets a clone of the template's sound, not the template's own sound object.
    if (templateShot.sound != nullptr) record.sound = templateShot.sound->clone();
    return record;
}

}  // namespace

std::unique_ptr<Projectile> Projectile::clone(const Projectile& templateShot, char code) {
    ObjectRecord record = RecordOf(templateShot, code);
    auto shot = std::make_unique<Projectile>(record);
    // The full flags, animated bit included, replace the record's after construction.
    shot->flags = templateShot.flags;
    shot->placement = templateShot.placement;
    shot->reserved = templateShot.reserved;
    shot->damage = templateShot.damage;
    shot->exploding = templateShot.exploding;
    shot->creatureHitFlic = templateShot.creatureHitFlic;
    shot->wallHitFlic = templateShot.wallHitFlic;
    shot->friendlyFire = templateShot.friendlyFire;
    shot->templateCode = templateShot.code;
    // Set to -1 so that the next frame taken is the sequence's first, as startAnimation also does
    // with first - 1.
    shot->frameIndex = -1;
    shot->takeFlightFrame();
    return shot;
}

bool Projectile::launch(const Placement& from, GameObject* by) {
    shooter = by;
    flags |= FlagInFlight;
    ++relocations;
    placement.x = from.x;
    placement.y = from.y;
    placement.z = from.z;
    placement.heading = NormaliseAngle(from.heading);
    placement.pitch = NormaliseAngle(from.pitch);
    takeFlightFrame();
    // launch always returns true. From here fly runs every FlightPeriod until finish drops it.
    schedule(ActionOf<Projectile, &Projectile::fly>, FlightPeriod);
    return true;
}

bool Projectile::takeFrame(const Flic* sequence, int16_t angle) {
    const FlicFrameInfo next = nextFrame(sequence, angle, frameIndex);
    if (next.sprite == nullptr) return false;
    picture = next.sprite;
    frameOffsets[0] = next.x;
    frameOffsets[1] = next.y;
    frameTime = next.delay;
    return true;
}

void Projectile::takeFrameAgain(const Flic* sequence, int16_t angle) {
    // Past the last frame the first call yields no sprite and changes nothing. The second call
    // starts the sequence over.
    if (!takeFrame(sequence, angle)) takeFrame(sequence, angle);
}

void Projectile::takeFlightFrame() {
    if (flic != nullptr) takeFrameAgain(flic, ViewAngle(*this));
}
