#pragma once
// The game's sound effects, synthesised: door, pick-up, key, treasure,
// hurt, death, liquid, trigger, teleport and menu.

#include "DataSet.h"

void AddSounds(DataSet& data);
