/*
 * Decides whether the game runs beside its program or installed, and derives its data, player and
 * settings paths from that. FindGameFolders takes the folder test and the environment as
 * arguments. GameFoldersOf supplies the real ones. MakePlayerSettings then copies the first
 * settings into place on an installed game's first run.
 */
#include "startup/GameFolders.h"

#include <cstdlib>

#include "platform/Paths.h"
#include "platform/ReplacingFile.h"

namespace {

// The folder above `folder` (both ending with a separator); the folder
// itself when it has none above it.
std::string ParentOf(const std::string& folder) {
    // The search starts before the trailing separator: "/usr/games/" finds the '/' at 4 and gives
    // "/usr/"; "games/" has no other separator and comes back whole.
    const size_t last = folder.find_last_of("/\\", folder.size() >= 2 ? folder.size() - 2 : 0);
    return last == std::string::npos ? folder : folder.substr(0, last + 1);
}

// An XDG base folder: the variable when it holds an absolute path (others
// are to be ignored), else `fallback` under the home folder.
std::string BaseFolder(const Environment& environment, const char* variable, const char* fallback) {
    const std::optional<std::string> set = environment(variable);
    // A relative or empty value is ignored, and the fallback is used instead.
    if (set && !set->empty() && set->front() == '/') return *set + "/";
    const std::optional<std::string> home = environment("HOME");
    // HOME unset or empty falls back to ".": HOME=/home/p with ".local/share" gives
    // "/home/p/.local/share/".
    return (home && !home->empty() ? *home : std::string(".")) + "/" + fallback + "/";
}

}  // namespace

GameFolders FindGameFolders(const std::string& programFolder, const std::function<bool(const std::string&)>& isFolder,
                            const Environment& environment) {
    GameFolders folders;
    const std::string shared = ParentOf(programFolder) + "share/zt/";
    // A local data folder wins even when a shared one exists; when there is no shared data either,
    // the game also runs beside the program.
    if (isFolder(programFolder + "data") || !isFolder(shared + "data")) {
        folders.data = folders.user = programFolder;
        folders.settings = programFolder + "data\\Zt.ini";
        return folders;
    }
    folders.installed = true;
    folders.data = shared;
    folders.user = BaseFolder(environment, "XDG_DATA_HOME", ".local/share") + "zt/";
    folders.settings = BaseFolder(environment, "XDG_CONFIG_HOME", ".config") + "zt/Zt.ini";
    folders.firstSettings = shared + "data\\Zt.ini";
    return folders;
}

GameFolders GameFoldersOf(const std::string& programFolder) {
    return FindGameFolders(programFolder, platform::PathExists, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
}

void MakeFolderPath(const std::string& folder) {
    // Searching from index 1 skips a leading separator, so "/a/b/" makes "/a" and then "/a/b",
    // never an empty path.
    for (size_t end = folder.find_first_of("/\\", 1); end != std::string::npos; end = folder.find_first_of("/\\", end + 1))
        platform::MakeDirectory(folder.substr(0, end));
    // Then the folder itself, trailing separator included.
    platform::MakeDirectory(folder);
}

void MakePlayerSettings(const GameFolders& folders) {
    // Only an installed game whose player has no settings file gets one; an existing file is never
    // overwritten.
    if (!folders.installed || platform::FileExists(folders.settings)) return;
    const std::optional<std::string> first = platform::ReadWholeFile(folders.firstSettings);
    // When the first settings cannot be read, nothing is made.
    if (!first) return;
    MakeFolderPath(folders.settings.substr(0, folders.settings.find_last_of("/\\") + 1));
    platform::ReplaceWholeFile(platform::NativePath(folders.settings), *first, platform::AtLink::Followed);
}
