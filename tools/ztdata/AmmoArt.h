#pragma once
// Ammunition lying on the floor for the crossbow, blunderbuss, repeater and
// staff, and the aiming mark drawn in the middle of the view.

#include "DataSet.h"

void AddAmmunition(DataSet& data);
