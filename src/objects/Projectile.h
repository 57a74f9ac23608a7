#pragma once
// A projectile kind: the template every shot of that kind is cloned from.

#include "objects/GameObject.h"

class Projectile : public GameObject {
public:
    using GameObject::GameObject;

    // Speed, a reserved number, creature-hit sequence, damage (negative:
    // it also hurts its shooter's kind), wall-hit sequence.
    void readParameters(LevelLine& line) override;

    int16_t frameOffsets[2] = {};
    int16_t exploding = 0;
    int16_t reserved = 0;
    int16_t damage = 0;
    GameObject* shooter = nullptr;
    Flic* creatureHitFlic = nullptr;
    Flic* wallHitFlic = nullptr;
    Flic* hitFlic = nullptr;
    int32_t friendlyFire = 0;
};
