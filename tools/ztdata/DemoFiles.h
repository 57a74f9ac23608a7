#pragma once
// The default demo: a walk through the first level, played by the title
// screen when nobody presses a key. Its level is a copy of LEVEL1 (both
// qualities) and its command file a scripted list of command words.

#include <string>
#include <vector>

#include "LevelFiles.h"

// DEMO1.lv, DEMO1-1.lv, rec1.cmd and rec1-1.cmd into `outFolder`; the
// number of demos written (0 without a LEVEL1).
int WriteDemos(const std::vector<LevelFile>& levels, const std::string& outFolder);
