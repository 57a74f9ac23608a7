#pragma once
// The saved games a save or load screen lists: the eight numbered slots,
// and for loading also the quicksave, the autosave and the level-end save
// (the 140-byte record of a finished level). Each says what it holds in a
// line: the level's name and number, the time played and the date saved.

#include <string>
#include <vector>

#include "game/SlotFile.h"

constexpr int32_t NumberedSlots = 8;

struct SlotEntry {
    std::string name;     // QUICK, AUTO, 1..8; empty for the level-end save
    bool present = false;  // a saved game that can be loaded is there
    SlotContents contents;
    int32_t level = 0;    // the level-end save's level
};

std::vector<SlotEntry> SlotsToSave();
std::vector<SlotEntry> SlotsToLoad();

// "3  The Crypt  L2  4:05  18 Dec 03:50" (the fonts have no brackets,
// dashes or dots), "5  empty".
std::string SlotLabel(const SlotEntry& entry);
