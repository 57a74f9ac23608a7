#pragma once
// The setup program's own folder: the settings file lies in its "data"
// folder, as it does beside the game.

#include <string>

namespace setup {

// The directory part of a program's full path, with its trailing separator.
std::string ProgramFolderOf(const std::string& programPath);

// The folder of the running program, taken from the system's link to the
// executable; "./" when that cannot be read.
std::string RunningProgramFolder();

}  // namespace setup
