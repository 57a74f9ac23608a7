#pragma once
// The save and load screens' picture: the heading, a line for each saved
// game with the chosen one marked, the chosen one's small picture, and how
// to choose; over the darkened frame of the level in play, or on black.
// Up and Down choose, Enter takes the chosen one, Escape goes back.

#include <cstdint>
#include <string>
#include <vector>

#include "game/SlotList.h"

enum class SlotKey { None, Moved, Take, Back };

// The small picture shown is `picture`'s (the level about to be saved), or
// without one the chosen saved game's.
void DrawSlotScreen(const char* heading, const std::vector<SlotEntry>& entries, int32_t chosen, bool overLevel,
                    const SlotContents* picture = nullptr);
// A line at the foot of the screen in the small font (the menu says there
// why a saved game was not loaded).
void DrawFootLine(const std::string& text);

// The menu word's meaning on the screen; `chosen` moves round the list.
SlotKey FollowSlotKey(uint32_t word, int32_t& chosen, int32_t count);
