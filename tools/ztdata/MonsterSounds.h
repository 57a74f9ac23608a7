#pragma once
// The monsters' sounds, synthesised: for the ghoul, the cultist and the
// gargoyle a call when it wakes, its attack and its death.

#include "DataSet.h"

void AddMonsterSounds(DataSet& data);
