#pragma once
// Shots in flight and the bursts where they hit: the pole axe's blow, bolts,
// quarrels, lead shot, the staff's embers, the cultist's firebolt, the
// gargoyle's spit, blood and sparks. One view each, halved with the level
// pictures.

#include "DataSet.h"

void AddProjectiles(DataSet& data);
