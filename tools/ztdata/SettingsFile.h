#pragma once
// The first settings file of a fresh build: installed, 640 x 480, picture
// quality 0, full view, the level and demo counts of the data made, and
// the music on (the game plays it whenever VolumeMusic is not 0).

#include <string>

// The text of the file.
std::string SettingsText(int maxLevel, int maxDemo);

// Writes the file unless one is there already (the player's own settings
// are never replaced); answers whether it wrote.
bool WriteSettingsIfMissing(const std::string& path, int maxLevel, int maxDemo);
