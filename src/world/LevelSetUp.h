#pragma once
// Setting up a level: load its file, copy it into the world, turn the maps,
// check every map character, place the player and the monsters, and build
// the faces of every cell.

#include <string>

#include "world/World.h"

// Constructs the running world from the level file `name`. A failure
// leaves the world released (no objects, no faces).
void SetUpLevel(World& world, const std::string& name);
