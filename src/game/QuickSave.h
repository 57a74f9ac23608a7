#pragma once
// The quicksave and quickload keys (F6 and F9 unless bound otherwise): in
// play a quicksave writes the level in play to its slot and a quickload
// reads the latest quicksave back; on the title and in the menu the
// quickload starts it. The status line says how it went; a saved game
// that cannot be read changes nothing.

#include <cstdint>

class TApplication;

// In play, before the frame's step: FrameStay when a key was taken (the
// frame ends there), FrameLoadSlot with the saved game to load in
// `game.slotToLoad`, or -1.
int32_t FollowQuickKeys();
// On the title or in the menu: true when the quickload key started the
// latest quicksave.
bool QuickLoadFromMenu(TApplication& application);
// Starts the level of `game.slotToLoad` and its state; with
// `game.slotLeft` the level left goes on should the saved one not fit.
void StartSlotToLoad(TApplication& application);
