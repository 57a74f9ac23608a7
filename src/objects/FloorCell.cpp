/*
 * Reads a floor cell's ceiling height, ceiling and floor textures and two step sequences, and
 * points each step texture at a chosen frame of its sequence.
 */
#include "objects/FloorCell.h"

#include "resources/ResourceGetters.h"
#include "world/LevelLine.h"

void FloorCell::readParameters(LevelLine& line) {
    line.readInt16(ceilingHeight);
    // A negative height counts as its size.
    if (ceilingHeight < 0) ceilingHeight = static_cast<int16_t>(-ceilingHeight);
    ceilingSprite = getSprite(line.readWord().c_str());
    floorSprite = getSprite(line.readWord().c_str());
    stepFlicA = getFlic(line.readWord().c_str());
    stepFlicB = getFlic(line.readWord().c_str());
    selectStepFrameA(0);
    selectStepFrameB(0);
}

Sprite* FloorCell::selectStepFrame(const Flic* sequence, Sprite*& texture, int16_t n) {
    texture = frameAt(sequence, n, 0).sprite;
    texture->flags = 0;
    return texture;
}
