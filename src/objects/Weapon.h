#pragma once
// A weapon: an item the player can hold, registered in its slot of the
// weapon table.

#include "objects/Item.h"

class Weapon : public Item {
public:
    using Item::Item;
    ~Weapon() override;

    // Slot (0..9), fire frame, then the item's parameters.
    void readParameters(LevelLine& line) override;

    int16_t slot = 0;
    int16_t fireFrame = 0;
    int16_t weaponState = 0;
    int16_t transition = 0;
    int16_t drawOffsetX = 0;
    int16_t drawOffsetY = 0;
};
