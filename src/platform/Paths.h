#pragma once
// The game builds Windows-style names ("%sDATA\\LEVEL%d"). These functions
// turn them into names of this system: backslashes become slashes and each
// existing component is found whatever its letter case, so DATA\LEVEL1.lv,
// data\level1.lv and a lower-cased program folder find the same file.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The native form of a game path. Components that exist are spelled as on
// disk; the first one that does not keeps the spelling given, as does
// everything after it.
std::string NativePath(const std::string& gamePath);

// fopen through NativePath; refuses anything that is not a regular file
// when reading (a folder of that name opens nothing).
std::FILE* OpenPath(const std::string& gamePath, const char* mode);

// Creates one folder; false if it could not (for example, it exists).
bool MakeDirectory(const std::string& gamePath);

// True when the path names an existing regular file.
bool FileExists(const std::string& gamePath);

// True when anything (a file, a folder, a device) exists under the path.
bool PathExists(const std::string& gamePath);

// The largest text file the game reads whole (settings, levels, cd.dat):
// no real one comes near it, and a larger one is refused before more than
// this is allocated for it.
constexpr int64_t LargestTextFile = int64_t{16} << 20;

// The file's bytes; none when it cannot be opened, a read fails or it holds
// more than LargestTextFile bytes.
std::optional<std::string> ReadWholeFile(const std::string& gamePath);

// The names of the entries of a folder (none when it cannot be read).
std::vector<std::string> FolderEntries(const std::string& gameFolder);

// The full path of the running program's file; empty when the system does
// not tell it.
std::string RunningProgramPath();

}  // namespace platform
