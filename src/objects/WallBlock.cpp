/*
 * Picks a block's face picture from its frame sequence.
 */
#include "objects/WallBlock.h"

Sprite* WallBlock::facePicture(int16_t variant) {
    if (flic == nullptr) return picture;
    picture = frameAt(flic, variant, 0).sprite;
    picture->flags = 0;
    return picture;
}
