#pragma once
// What the setup dialog shows and keeps, and the two steps that move it
// between the dialog and the settings file: the read step when the dialog
// is created and the write step when the player confirms with "Ok". Every
// key is read as the game reads it (startup/SettingKeys.h) and kept as
// read, so that "Ok" writes back only what the player changed.

#include <cstdint>
#include <string>

#include "shell/KeyBindings.h"

namespace setup {

// The video mode group's six items; an item's index is the game's video
// mode number.
inline constexpr int32_t kVideoModeCount = 6;

struct SetupSettings {
    std::string programFolder;  // taken once, with its trailing separator
    bool newFile = false;       // there was no settings file: "Ok" makes one
    int32_t video = 3;          // "Video" as stored (0..5: an item of the group)
    int32_t quality = 0;        // "Quality": the hidden "High quality" box is ticked at 0
    int32_t mute = 0;           // "Mute": the "Sound off" box is ticked when not 0
    int32_t typeMixing = 16;    // held from the read step, written back as read
    int32_t smooth = 1;         // "Smooth": the "Smooth motion" box
    int32_t windowed = 0;       // "Windowed": the "Windowed" box
    int32_t mouse = 1;          // "Mouse": the "Mouse" box
    int32_t mouseSpeed = 10;    // its speed, 1 to 100
    KeyBindings keys = DefaultBindings();  // the table of keys

    bool operator==(const SetupSettings&) const = default;
};

inline constexpr int32_t kSlowestMouse = 1;
inline constexpr int32_t kFastestMouse = 100;

// The program folder + "data\" + "Zt" + ".Ini", as the path layer names it;
// for an installed game the player's settings file, or the installed first
// settings while the player has none (see startup/GameFolders.h).
std::string SettingsPath(const std::string& programFolder);

// The file the write step writes: the settings file when it exists, else a
// new data/Zt.ini in the program folder; for an installed game the player's
// settings file, made from the installed first settings when missing.
std::string FileToWrite(const std::string& programFolder);

// A box's stored value after the player left it ticked or clear: the value
// as read while the box shows what it showed, else 1 or 0.
int32_t BoxValue(int32_t asRead, bool ticked);

// The caption of a stored video mode that is none of the six items (for
// example "640x480 (half size)" for 13).
std::string OtherVideoCaption(int32_t storedMode);

// Read step: "Video", "Quality", "Mute", "TypeMixing", "Smooth",
// "Windowed", "Mouse", "MouseSpeed" and the [Keys] lines, each as the game
// reads it, with the game's default for a missing line. Without a settings
// file: 640x480, high quality, sound on, 16, and the game's defaults for
// the rest.
SetupSettings ReadSettings(const std::string& programFolder);

// Write step: every key whose value differs from what the read step gave
// (`asRead`; the [Keys] lines as key names joined by commas); every other
// line stays byte for byte. A missing file is created as data/Zt.ini, with
// the data folder if that is missing too, and gets "Install=12", "Video",
// "Quality", "Mute" and "TypeMixing" in that order, changed or not. False,
// with the remaining keys left alone, as soon as a key cannot be written.
bool WriteSettings(const SetupSettings& settings, const SetupSettings& asRead);

// The dialog's two buttons.
enum class ExitButton { SaveExit, CancelExit };

// What pressing a button does to the file before the dialog closes: "Ok"
// runs the write step, "Cancel" leaves the file untouched. False when the
// write step failed and the dialog should stay open.
bool ButtonExit(ExitButton sender, const SetupSettings& settings, const SetupSettings& asRead);

}  // namespace setup
