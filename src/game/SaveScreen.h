#pragma once
// The save screen in play (F2 unless bound otherwise): the level stops, the
// numbered slots show over its darkened picture, and Enter saves the level
// as it was when the key was pressed into the chosen slot; Escape goes
// back to the level.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/SlotList.h"

struct SaveScreenState {
    bool open = false;
    int32_t chosen = 0;
    std::vector<SlotEntry> entries;
    std::shared_ptr<SlotContents> level;  // the level in play, saved as the screen opened
};

// In play, before the frame's step: FrameStay while the screen is open or
// has just opened or closed, else -1.
int32_t FollowSaveScreen();
