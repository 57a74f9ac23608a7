/*
 * Builds a door over a private copy of the record's picture header, reads its key mask, type and
 * close delay, and slides the picture by the opening phase unless the door is for shots.
 */
#include "objects/Door.h"

#include "startup/Messages.h"
#include "world/LevelLine.h"

Door::Door(ObjectRecord& record) : GameObject(record), savedFlags(flags), pictureCopy(*record.picture) {
    picture = &pictureCopy;
    frameIndex = 0;
    frameTime = 0;  // the period of the opening and closing steps: every step
    // Starts closed: with level flags 0x0018 both bits go and no opacity is added, while with
    // 0x0010 the door ends up opaque (0x0002).
    shut(FlagPassable | FlagSeeThrough);
}

void Door::readParameters(LevelLine& line) {
    line.readInt16(keyMask);
    line.readInt16(doorType);
    line.readInt32(closeDelay);
}

Sprite* Door::currentPicture() {
    if (picture == nullptr) RaiseError(MessageText(41), code);
    return shownPicture();
}

// The picture slides with the door.
Sprite* Door::shownPicture() {
    if (picture == nullptr) return nullptr;
    if (doorType != DoorShotOnly) {
        picture->period = span;
        picture->phase = slidPhase();
    }
    return withDrawingFlags(picture);
}

void Door::shut(uint16_t cleared) {
    flags = static_cast<uint16_t>(savedFlags & ~cleared);
    if (!(savedFlags & FlagSeeThrough)) flags |= FlagOpaque;
}
