#pragma once
// The hand-written level files and their quality-1 variants. A level of
// quality 1 uses the halved pictures of Zt-1.dat under the same names, so
// its object records carry twice the scale; nothing else changes.

#include <string>
#include <vector>

// The level text with the scale (the fourth field) of every object record
// of its [Game Object] section doubled; every other byte is kept.
std::string Quality1Level(const std::string& level);

struct LevelFile {
    std::string base;  // "LEVEL1", "TEST"
    std::string text;
};

// The levels under `folder` (files named *.lv), sorted by name.
std::vector<LevelFile> ReadLevels(const std::string& folder);

// Writes BASE.lv and BASE-1.lv for each level into `outFolder`.
void WriteLevels(const std::vector<LevelFile>& levels, const std::string& outFolder);

// The number of levels LEVEL1, LEVEL2, ... present without a gap.
int LevelCount(const std::vector<LevelFile>& levels);
