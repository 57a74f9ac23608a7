#pragma once
// A weapon: an item the player can hold, registered in its slot of the
// weapon table. The weapon in hand is drawn over the view and has lifting,
// lowering and firing animations.

#include "objects/Item.h"
#include "render/StepRecord.h"

enum WeaponState : int16_t { WeaponHolstered = 0, WeaponReady = 1, WeaponLifting = 2, WeaponLowering = 3, WeaponFiring = 4 };

class Weapon : public Item {
public:
    using Item::Item;
    ~Weapon() override;
    void persist(StateArchive& archive) override;

    // Slot (0..9), fire frame, then the item's parameters.
    void readParameters(LevelLine& line) override;
    // Draws the weapon in hand over the view, and the aiming mark.
    void drawOverlay() override;
    // Where and how drawOverlay draws them in the current view.
    WeaponPose overlayPose();

    void raise();
    void lower();
    // Starts the fire animation when the weapon is ready.
    bool pullTrigger();

    int16_t slot = 0;
    int16_t fireFrame = 0;
    int16_t weaponState = WeaponHolstered;
    int16_t transition = 0;
    int16_t drawOffsetX = 0;
    int16_t drawOffsetY = 0;

private:
    friend struct SavedActions;
    void animate();
};

// Draws a weapon pose and its aiming mark.
void DrawWeaponPose(const WeaponPose& pose);
