/*
 * Builds a liquid floor whose surface and B step texture cycle through 30 flow phases on a timed
 * action, unless its effect code ends the level.
 */
#include "objects/LiquidFloor.h"

#include <algorithm>

#include "objects/SoundCues.h"
#include "world/LevelLine.h"

LiquidFloor::LiquidFloor(ObjectRecord& record) : FloorCell(record) {
    frameIndex = LiquidFlowSteps;  // the flow phase
    frameTime = 0;
}

void LiquidFloor::readParameters(LevelLine& line) {
    FloorCell::readParameters(line);
    line.readInt16(effectCode);
    line.readInt16(effectAmount);
    // A level-ending liquid keeps a still surface.
    if (effectCode == LiquidEndsLevel) return;
    stepSpriteB->flags = SpriteScrollRightWrap;
    schedule(ActionOf<LiquidFloor, &LiquidFloor::flow>, 33);
}

void LiquidFloor::flow() {
    // The counter wraps from 29 to 0; it starts at 30, so the first flow gives phase 0.
    frameIndex = static_cast<int16_t>(frameIndex >= LiquidFlowSteps - 1 ? 0 : frameIndex + 1);
    const int16_t phase = std::min(LiquidFlowSteps, frameIndex);
    for (Sprite* surface : {picture, stepSpriteB}) {
        surface->period = LiquidFlowSteps;
        surface->phase = phase;
    }
    stepSpriteB->flags = SpriteScrollRightWrap;
}

bool LiquidFloor::trigger() {
    if (effectCode == LiquidEndsLevel) Replay(sound);
    return false;
}
