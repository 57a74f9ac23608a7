#pragma once
// Where the game reads and writes: the one place that knows whether it runs
// from its own folder or installed. A program whose folder holds "data"
// (the build folder, any copied game folder) reads and writes beside
// itself. An installed program (its data in ../share/zt/ from its folder)
// reads its data there and writes nothing there: its settings file lives in
// $XDG_CONFIG_HOME/zt/ (~/.config/zt/), made from the installed first
// settings on the first run, and the player's files (saves, screenshots,
// the error log, the test report, recorded demos) in $XDG_DATA_HOME/zt/
// (~/.local/share/zt/), in the same sub-folders as beside the program.

#include <functional>
#include <optional>
#include <string>

struct GameFolders {
    bool installed = false;
    std::string data;           // holds data\, music\ and cd.dat; ends with a separator
    std::string user;           // the player's files; ends with a separator
    std::string settings;       // the settings file
    std::string firstSettings;  // installed: what a missing settings file is made from
};

// An environment variable's value, none when it is not set.
using Environment = std::function<std::optional<std::string>(const char* name)>;

// `programFolder` ends with its separator; `isFolder` tells whether a game
// path names an existing folder.
GameFolders FindGameFolders(const std::string& programFolder, const std::function<bool(const std::string&)>& isFolder,
                            const Environment& environment);
// The same on this machine, with this process's environment.
GameFolders GameFoldersOf(const std::string& programFolder);

// Makes the folder and those above it that are missing (failures, such as
// a folder that exists, are ignored).
void MakeFolderPath(const std::string& folder);

// An installed game's player without a settings file gets a copy of the
// installed first settings, whole or not at all.
void MakePlayerSettings(const GameFolders& folders);
