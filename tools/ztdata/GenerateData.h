#pragma once
// The whole default data set: both resource libraries, the level files of
// both qualities and, when missing, the settings file, all in the output
// folder; and the music tracks and their table beside it, in the program's
// folder. An install folder, when given, gets the desktop icon
// (icons/hicolor/NxN/apps/zt.png) and the first settings file as a fresh
// build writes it (Zt.ini), whatever the game's own file has become.

#include <string>

struct DataFolders {
    std::string sources;  // the hand-written data (data/ of the project)
    std::string output;   // the built game's data folder: bin/data
    std::string work;     // pictures, sounds and manifests on their way into the libraries
    std::string install;  // when given: what an install adds (the desktop icon, a fresh first settings file)
};

// Throws a ToolError or GameError with the reason when something fails.
void GenerateData(const DataFolders& folders);

// Library file names of the two qualities.
constexpr const char* Library0 = "Zt.dat";
constexpr const char* Library1 = "Zt-1.dat";
