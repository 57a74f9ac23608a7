#include "objects/Door.h"
#include "objects/SoundCues.h"
#include "objects/StatusReport.h"
#include "startup/Messages.h"

// Every step up to the full span: see-through at once, passable past a
// quarter of it.
void Door::openingStep() {
    if (doorState == DoorClosed && frameIndex <= span) {
        flags = static_cast<uint16_t>((flags | FlagSeeThrough) & ~FlagOpaque);
        slide(1);
        if (frameIndex > span / 4) flags |= FlagPassable;
        return;
    }
    doorState = DoorOpen;
    flags |= FlagPassable;
    finishMove(42);  // "Door opened"
}

// A self-closing door waits, a delay at a time, until it is open and empty.
void Door::closingTimer() {
    if (doorState != DoorOpen || occupants > 0) return;
    schedule(ActionOf<Door, &Door::closingStep>, closeDelay);
    dropCurrent();
}

// It never closes on anyone standing in it.
void Door::closingStep() {
    if (occupants > 0) return;
    if (doorState == DoorOpen && frameIndex > 0) {
        flags &= static_cast<uint16_t>(~FlagPassable);
        slide(-1);
        return;
    }
    doorState = DoorClosed;
    frameIndex = 0;
    shut(FlagSeeThrough);
    finishMove(43);  // "Door closed"
}

void Door::slide(int16_t by) {
    setCurrentPeriod(frameTime);
    PlayLooped(sound);
    frameIndex = static_cast<int16_t>(frameIndex + by);
}

void Door::finishMove(int message) {
    StopSound(sound);
    mapMark = static_cast<int16_t>(~mapMark);
    Report(&StatusReport::setMessage, MessageText(message));
    --pending;
    dropCurrent();
}
