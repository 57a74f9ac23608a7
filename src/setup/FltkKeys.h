#pragma once
// The game's key (Keys.h) of a key the dialog's toolkit reports.

namespace setup {

// 0 for a key the game has no name for.
int GameKeyOfFltk(int fltkKey);

}  // namespace setup
