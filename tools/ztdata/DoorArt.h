#pragma once
// Doors and panels: pictures 128 x 112, standing across a cell 1024 wide
// and 896 high at scale 8. A door slides by the effect its sprite flags
// name while it opens.

#include "DataSet.h"

constexpr int DoorWidth = 128;
constexpr int DoorHeight = 112;

void AddDoorsAndPanels(DataSet& data);
