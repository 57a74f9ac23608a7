#pragma once
// The integer keys of the settings file's [Zt] section, one row each: its
// name, its default when the line is missing and the range its value is
// kept to. The game, setup and anything else that reads a key read it
// through its row, so that every program sees the same value in the same
// line ("Mute=1x" is 1 for all of them).

#include <cstdint>
#include <limits>
#include "platform/ProfileSnapshot.h"

struct SettingKey {
    const char* name;
    int32_t defaultValue;
    int32_t lowest = std::numeric_limits<int32_t>::min();
    int32_t highest = std::numeric_limits<int32_t>::max();
};

namespace setting {

inline constexpr SettingKey Install{"Install", 0};
inline constexpr SettingKey MaxLevel{"MaxLevel", 0};
inline constexpr SettingKey MaxDemo{"MaxDemo", 0};
inline constexpr SettingKey Quality{"Quality", 1};
inline constexpr SettingKey Video{"Video", 0};
inline constexpr SettingKey Win{"Win", 6};
inline constexpr SettingKey Brightness{"Brightness", 4, 1, 8};  // the F11 level
inline constexpr SettingKey Smooth{"Smooth", 1};
inline constexpr SettingKey MaxFps{"MaxFps", 0, 0};
inline constexpr SettingKey Debug{"Debug", 0};
inline constexpr SettingKey Mute{"Mute", 0};
inline constexpr SettingKey VolumeMusic{"VolumeMusic", 0};
inline constexpr SettingKey TypeMixing{"TypeMixing", 16};  // setup keeps it; the game does not read it
inline constexpr SettingKey Windowed{"Windowed", 0};
inline constexpr SettingKey Scale{"Scale", 0};
inline constexpr SettingKey Filter{"Filter", 0};
inline constexpr SettingKey Mouse{"Mouse", 1};
inline constexpr SettingKey MouseSpeed{"MouseSpeed", 10, 1, 100};
inline constexpr SettingKey Automap{"Automap", 1, 0, 1};            // 0: the map command only freezes the view
inline constexpr SettingKey MapMode{"MapMode", 0, 0, 1};            // 0: shown while held, 1: each press toggles
inline constexpr SettingKey MapHeadingUp{"MapHeadingUp", 0, 0, 1};  // 1: the map turns with the player
inline constexpr SettingKey Hud{"Hud", 1, 0, 1};                    // 0: the status shows its two figures only
inline constexpr SettingKey SlotMenu{"SlotMenu", 1, 0, 1};          // 0: load game loads the level-end save at once

}  // namespace setting

// The key's value in the settings file as every program reads it:
// the private-profile integer (leading decimal digits; the default when the
// line is missing or empty), kept to the row's range.
int32_t ReadSetting(const SettingKey& key, const platform::ProfileSnapshot& settings);
