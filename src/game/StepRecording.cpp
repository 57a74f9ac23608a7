/*
 * Fills the record that render.motion.next() hands out with the state at the end of one logic step
 * and then commits it, so the step is only complete once every field is set. The camera, look and
 * view size come from the game and render state, the poses from the object table, and the slide
 * records from the doors and liquid floors that AddSlides picks out. The view's made sprites are
 * moved in by swap rather than copied.
 */
#include "game/StepRecording.h"

#include "game/GameFlow.h"
#include "objects/Door.h"
#include "objects/LiquidFloor.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "render/RenderState.h"
#include "world/World.h"

namespace {

// A door that is not shot-only adds one record with its slid phase and the flag false. A liquid
// floor adds one record with the flag true for each of its two surfaces that is not null.
void AddSlides(const GameObject& object, std::vector<SlideRecord>& slides) {
    if (object.kind == KindDoor) {
        const auto& door = static_cast<const Door&>(object);
        if (door.doorType != DoorShotOnly) slides.push_back(SlideRecord{door.picture, door.span, door.slidPhase(), false});
    } else if (object.kind == KindLiquidFloor) {
        const auto& liquid = static_cast<const LiquidFloor&>(object);
        for (Sprite* surface : {liquid.picture, liquid.stepSpriteB})
            if (surface != nullptr) slides.push_back(SlideRecord{surface, surface->period, surface->phase, true});
    }
}

}  // namespace

void RecordStep(const WeaponPose& weapon) {
    StepRecord& step = render.motion.next();
    step.camera = game.camera;
    step.horizonShift = render.look.horizonShift;
    step.viewSize = render.viewRecord.viewSize;
    step.player = objects.player;
    step.playerRelocations = objects.player != nullptr ? objects.player->relocations : 0;
    // The slot is reused, and AddSlides only appends, so earlier slides would otherwise stay in
    // it.
    step.slides.clear();
    // Every code gets a pose, empty entries included; only present objects can add slides.
    for (int32_t code = 0; code < ObjectTableSize; ++code) {
        const GameObject* object = game.world->ObjectTable[code];
        step.objects[code] = PoseOf(object);
        if (object != nullptr) AddSlides(*object, step.slides);
    }
    // After the swap, render.madeSprites holds what the slot held before.
    step.sprites.swap(render.madeSprites);
    step.weapon = weapon;
    render.motion.commit();
}
