#pragma once
// A level in play as bytes: every object of the table with what play
// changed of it (shots in flight included), the schedule, the moving and
// thing maps, the cells seen, the game's, the look's and the status
// display's state, and the level-end record as the game holds it. Read back into the same level freshly built from its
// file, the game goes on exactly as it would have.

#include <cstddef>
#include <cstdint>
#include <vector>

// The running level's state; throws SnapshotRefused when something in it
// cannot be named in a save.
std::vector<uint8_t> SaveLevelState();
// Into the level just built from the saved level's file; throws
// SnapshotRefused on bytes that do not fit it (the level is then half
// restored and must be left).
void LoadLevelState(const uint8_t* data, size_t size);
