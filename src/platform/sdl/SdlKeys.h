#pragma once
// SDL key events to the game's virtual-key numbers.

#include <SDL2/SDL_keyboard.h>

namespace platform {

// The virtual-key number of an SDL key, or 0 for keys the game ignores.
int VirtualKeyOf(const SDL_Keysym& key);

}  // namespace platform
