#pragma once
// The weapons' sounds, synthesised: each weapon's firing sound, and the
// sounds of shots striking a wall.

#include "DataSet.h"

void AddWeaponSounds(DataSet& data);
