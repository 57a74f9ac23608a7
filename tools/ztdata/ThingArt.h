#pragma once
// Things standing in cells: decorations (some animated) and pick-up items,
// keyed pictures whose colour 0 is transparent, and the player's own
// (never drawn) picture.

#include "DataSet.h"

void AddThings(DataSet& data);
