/*
 * Answers what reaches a door: a hit opens a door for shots for good, and a use by a holder of a
 * matching key schedules the opening steps and, for a self-closing door, the closing timer.
 */
#include "objects/Door.h"
#include "objects/Monster.h"
#include "objects/Player.h"
#include "objects/StatusReport.h"
#include "resources/Sprite.h"
#include "shell/Commands.h"
#include "startup/Messages.h"

namespace {

constexpr int16_t AllKeys = -1;        // every key bit
constexpr int16_t ShotOpenPhase = 20;  // drawn fully open
constexpr int32_t EveryStep = 41;

// A trigger floor opens whatever the keys; a monster carries the player's.
int16_t KeysOf(const GameObject* user) {
    if (user == nullptr) return 0;
    switch (user->kind) {
        case KindTriggerFloor: return AllKeys;
        case KindPlayer: return static_cast<const Player*>(user)->stats[StatKeys];
        case KindMonster: return static_cast<const Monster*>(user)->keys;
        default: return 0;
    }
}

// "Need a yellow key", "... blue ...", "... green ...", "Secret door", or
// "NEED KEY?" for any other mask.
int KeyMessage(int16_t keyMask) {
    switch (keyMask) {
        case 1: return 44;
        case 2: return 45;
        case 4: return 46;
        case 8: return 47;
        default: return 48;
    }
}

}  // namespace

void Door::interact(CommandWord& commands, GameObject* source) {
    if (commands & CommandHit) takeShot(commands);
    if (doorType == DoorShotOnly) return;
    // A use is ignored while a movement is still pending, and is consumed either way.
    if ((commands & cmd::Use) && pending == 0) use(source);
    commands &= ~cmd::Use;
}

void Door::takeShot(CommandWord& commands) {
    const bool shotOpens = doorType == DoorShotOnly && doorState != DoorShotOpen;
    // A hit stops at a door that is not see-through, and at a door for shots when it first opens.
    if (!(flags & FlagSeeThrough) || shotOpens) commands &= ~CommandHit;
    if (!shotOpens) return;
    doorState = DoorShotOpen;
    showShotOpen();
    flags |= FlagPassable;
}

void Door::showShotOpen() { setEffect(picture, 0, ShotOpenPhase, ShotOpenPhase); }

void Door::use(const GameObject* user) {
    span = DoorSpan;
    if (doorState != DoorClosed) return;
    // Keys of -1 from a trigger floor match any mask; mask 2 opens for keys 3 but not for keys 1.
    if (keyMask != 0 && (keyMask & KeysOf(user)) == 0) {
        if (user != nullptr && user->kind == KindPlayer) showKeyMessage();
        return;
    }
    // finishMove drops one count after opening and one after closing, so a self-closing door takes
    // no new use until both end.
    ++pending;
    schedule(ActionOf<Door, &Door::openingStep>, EveryStep);
    if (doorType != DoorClosesItself) return;
    ++pending;
    schedule(ActionOf<Door, &Door::closingTimer>, closeDelay);
}

void Door::showKeyMessage() {
    lastMessage = MessageText(KeyMessage(keyMask));
    Report(&StatusReport::setMessage, lastMessage);
}
