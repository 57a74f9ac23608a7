#pragma once
// The five weapons: each one's picture lying on the floor (halved with the
// level pictures) and its first-person hand sequence (drawn at its pixel
// size at every quality, so never halved).

#include "DataSet.h"

void AddWeapons(DataSet& data);
