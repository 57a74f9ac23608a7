#pragma once
// A solid block filling its cells; its faces show frames of its sequence.

#include "objects/GameObject.h"

class WallBlock : public GameObject {
public:
    using GameObject::GameObject;

    int32_t height() override { return elevation; }
    // Frame `variant` of the sequence (0 for faces toward north and south, 1
    // toward west and east), its flag word cleared. A block without a
    // sequence keeps its picture.
    Sprite* facePicture(int16_t variant) override;
};
