#pragma once
// How the settings file's values become the game's configuration.

#include <cstdint>
#include <string>

#include "platform/ProfileSnapshot.h"

struct VideoMode {
    int32_t scale;
    int32_t width;
    int32_t height;
};

// "Video": 0..5 the six window sizes at scale 1, 10 + n the same at
// scale 2, anything else 320 x 240 at scale 1.
VideoMode MapVideo(int32_t video);

// Below 60 MB of memory the smaller data is used whatever the file says.
int32_t EffectiveQuality(int32_t quality, uint64_t physicalMemoryBytes);

// "Zt.dat" for quality 0, "Zt-<n>.dat" otherwise.
std::string LibraryName(int32_t quality);

// The folder part of a program path, lower-cased, with its trailing
// separator and without a drive letter.
std::string ProgramFolderOf(const std::string& programPath);

// The drive part ("c:") of a path, lower-cased; empty when it has none.
std::string DriveOf(const std::string& path);

// Takes the settings the game uses from the settings file as read into
// config (everything after the installation mark, in start-up order).
void ReadLibrarySettings(const platform::ProfileSnapshot& settings, uint64_t physicalMemoryBytes);
void ReadVideoSettings(const platform::ProfileSnapshot& settings);
void ReadSoundSettings(const platform::ProfileSnapshot& settings);
// "Windowed", "Scale", "Filter", "Mouse" and "MouseSpeed" (1 to 100).
void ReadControlSettings(const platform::ProfileSnapshot& settings);
