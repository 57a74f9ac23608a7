#pragma once
// The settings file beside the game. A fresh build gets a whole first
// file: installed, 640 x 480, picture quality 0, full view, the level and
// demo counts of the data made, and the music on (the game plays it
// whenever VolumeMusic is not 0). A file that is there already is the
// player's: only the two counts, which describe the data, are brought up
// to date in its [Zt] section; every other line stays as it was.

#include <string>

// The text of a first file.
std::string SettingsText(int maxLevel, int maxDemo);

// Writes the first file, or brings the counts of an existing one up to date:
// an existing line of each keeps its place, a missing one is added to the
// [Zt] section (a missing section at the end of the file).
void WriteSettings(const std::string& path, int maxLevel, int maxDemo);
