/*
 * Fills every object's common fields from its record and animates it: a single-view sequence steps
 * by a timed action, while a multi-view one shows frame 0 of the view facing the player when its
 * picture is asked for. Also gives the player's viewing angle of an object.
 */
#include "objects/GameObject.h"

#include "startup/Messages.h"
#include "world/Angles.h"
#include "world/World.h"

GameObject::GameObject(ObjectRecord& record)
    : ActionList(ObjectActionCapacity),
      kind(record.kind),
      code(record.code),
      flags(record.flags),
      scale(record.scale),
      elevation(record.elevation),
      mapMark(record.mapMark),
      picture(record.picture),
      flic(record.flic),
      sound(std::move(record.sound)) {
    if (!(flags & FlagAnimated) || flic == nullptr) return;
    // A multi-view object gets no timed frame action; its view is picked again on each picture
    // request.
    if (hasSeveralViews()) {
        showFacingView();
        return;
    }
    FlicFrameInfo first = frameInfo(flic, 0, 0);
    picture = first.sprite;
    frameTime = first.delay;
    // The first frame's delay is the first period; advanceFrame then sets each later period to the
    // new frame's delay.
    schedule(ActionOf<GameObject, &GameObject::advanceFrame>, frameTime);
}

void GameObject::readParameters(LevelLine& /*line*/) {}

// Scale 2 and a picture 64 high give 128; no picture gives 0.
int32_t GameObject::height() { return picture == nullptr ? 0 : scale * picture->height; }

void GameObject::showFacingView() { picture = frameInfo(flic, 0, ViewAngle(*this)).sprite; }

Sprite* GameObject::withDrawingFlags(Sprite* sprite) const {
    constexpr uint16_t drawingFlags = FlagTranslucent | FlagSeeThrough;
    // Only the two drawing bits change: sprite flags 0x0101 on an object with 0x0008 become
    // 0x0108.
    sprite->flags = static_cast<uint16_t>((sprite->flags & ~drawingFlags) | (flags & drawingFlags));
    return sprite;
}

Sprite* GameObject::currentPicture() {
    if (picture == nullptr) RaiseError(MessageText(41), code);
    if ((flags & FlagAnimated) && hasSeveralViews()) showFacingView();
    return withDrawingFlags(picture);
}

Sprite* GameObject::shownPicture() {
    Sprite* shown = picture;
    if ((flags & FlagAnimated) && hasSeveralViews()) shown = frameInfo(flic, 0, ViewAngle(*this)).sprite;
    return shown == nullptr ? nullptr : withDrawingFlags(shown);
}

Sprite* GameObject::facePicture(int16_t /*variant*/) { return picture; }

void GameObject::interact(CommandWord& commands, GameObject* source) {
    // A hit with no source, or one at a see-through or passable object, is left to go on.
    if ((commands & CommandHit) && source != nullptr && !(flags & (FlagSeeThrough | FlagPassable))) {
        commands &= ~CommandHit;
    }
}

// The next frame of view 0; the call that wraps past the last frame gives
// no picture and is repeated once.
void GameObject::advanceFrame() {
    FlicFrameInfo next = nextFrame(flic, 0, frameIndex);
    if (next.sprite == nullptr) next = nextFrame(flic, 0, frameIndex);
    if (next.sprite == nullptr) return;
    frameOffsetX = next.x;
    frameOffsetY = next.y;
    picture = next.sprite;
    frameTime = next.delay;
    setCurrentPeriod(frameTime);
}

bool IsFloorKind(const GameObject* object) {
    return object != nullptr &&
           (object->kind == KindFloorCell || object->kind == KindLiquidFloor || object->kind == KindTriggerFloor);
}

int16_t ViewAngle(const GameObject& object) {
    const GameObject* viewer = worldState.current == nullptr ? nullptr : worldState.current->ObjectTable[static_cast<uint8_t>(PlayerCode)];
    if (object.flic == nullptr || object.flic->angleStep == 0 || viewer == nullptr) return 0;
    const Placement& at = object.placement;
    const Placement& from = viewer->placement;
    // An object on the player's own spot gives no direction, so view 0.
    if (at.x == from.x && at.z == from.z) return 0;
    return NormaliseAngle(AngleOfVector(at.z - from.z, at.x - from.x) + at.heading);
}
