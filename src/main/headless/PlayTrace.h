#pragma once
// What `zt-headless play` prints: a line of the player's state per logic
// step of a played level, and the closing line with the current scene and
// a hash of everything the play changes.

#include <cstdint>
#include <string>

// step=... level=... x=... (one logic step's state; after the message, the
// projectiles in flight or exploding as clones=, the horizon shift as
// horizon= and the monsters standing in the level as inplay=).
std::string TraceLine();
// end scene=... level=... steps=... hash=...
std::string EndLine();
// 64-bit hash of the player's placement, health, ammunition, keys, kills
// and every object slot's kind, placement, flags and state.
uint64_t GameStateHash();
// title, menu, help, load (the saved games to load), game, test or none.
const char* SceneName();
