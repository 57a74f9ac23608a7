#pragma once
// The game's music beside the program: the six tracks as
// "music/track01.ogg" … "music/track06.ogg" and the "cd.dat" that gives
// the menu and each level its track.

#include <string>

// Writes the tracks and the table into `gameFolder`, the program's folder.
void WriteMusic(const std::string& gameFolder);
