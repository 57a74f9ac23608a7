#pragma once
// A floor with a flowing surface and an effect on the player wading in it.

#include "objects/FloorCell.h"

constexpr int16_t LiquidEndsLevel = 1000;
constexpr int16_t LiquidFlowSteps = 30;

class LiquidFloor : public FloorCell {
public:
    explicit LiquidFloor(ObjectRecord& record);
    void persist(StateArchive& archive) override;

    // The floor cell's parameters, effect code and amount; then the flow
    // starts unless the liquid ends the level.
    void readParameters(LevelLine& line) override;
    // A liquid that ends the level replays its sound; always false.
    bool trigger();

    int16_t effectCode = 0;
    int16_t effectAmount = 0;

private:
    friend struct SavedActions;
    // Every step: the surface and the B step texture move one phase on.
    void flow();
};
