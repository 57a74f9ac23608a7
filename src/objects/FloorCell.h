#pragma once
// The floor and ceiling of the floor/ceiling map's cells: the floor's own
// elevation, a ceiling height and four textures.

#include "objects/GameObject.h"

class FloorCell : public GameObject {
public:
    using GameObject::GameObject;

    // Ceiling height, ceiling and floor pictures, step sequences A and B.
    void readParameters(LevelLine& line) override;

    Sprite* ceilingPicture() const { return ceilingSprite; }
    Sprite* floorPicture() const { return floorSprite; }
    Sprite* stepPictureA() const { return stepSpriteA; }
    Sprite* stepPictureB() const { return stepSpriteB; }
    // The A or B texture becomes frame n (view 0) of its sequence, with its
    // flag word cleared.
    Sprite* selectStepFrameA(int16_t n) { return selectStepFrame(stepFlicA, stepSpriteA, n); }
    Sprite* selectStepFrameB(int16_t n) { return selectStepFrame(stepFlicB, stepSpriteB, n); }

    int16_t ceilingHeight = 0;
    Sprite* ceilingSprite = nullptr;
    Sprite* floorSprite = nullptr;
    Flic* stepFlicA = nullptr;
    Flic* stepFlicB = nullptr;
    Sprite* stepSpriteA = nullptr;
    Sprite* stepSpriteB = nullptr;

private:
    static Sprite* selectStepFrame(const Flic* sequence, Sprite*& texture, int16_t n);
};
