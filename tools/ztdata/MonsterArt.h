#pragma once
// The monsters' pictures: the ghoul, the cultist and the gargoyle, each
// walking (or idling), attacking from eight views and dying in one.
// Keyed, halved for quality 1, every picture of even width and height
// standing on its bottom row.

#include "DataSet.h"

void AddMonsters(DataSet& data);
