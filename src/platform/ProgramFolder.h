#pragma once
// A running program's own folder: where the setup dialog and zt-headless
// find the game they belong to.

#include <string>

namespace platform {

// The directory part of a program's full path, with its trailing separator.
std::string ProgramFolderOf(const std::string& programPath);

// The folder of the running program, taken from the system's link to the
// executable; "./" when that cannot be read.
std::string RunningProgramFolder();

}  // namespace platform
