#pragma once
// The demo levels: DEMOn is a copy of LEVELn (both qualities) for the first
// levels. Their command files are recorded afterwards by playing the real
// game from the scripts under data/demos (scripts/record-demos), so that
// they always replay exactly with the game they were made with.

#include <string>
#include <vector>

#include "LevelFiles.h"

// The number of demos the data has.
constexpr int DemoCount = 2;

// DEMO1.lv, DEMO1-1.lv, ... into `outFolder`; the number of demo levels
// written (fewer when the levels to copy are missing).
int WriteDemoLevels(const std::vector<LevelFile>& levels, const std::string& outFolder);
