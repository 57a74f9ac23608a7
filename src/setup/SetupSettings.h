#pragma once
// What the setup dialog shows and keeps, and the two steps that move it
// between the dialog and the settings file: the read step when the dialog
// is created and the write step when the player confirms with "Ok".

#include <cstdint>
#include <string>

#include "shell/KeyBindings.h"

namespace setup {

// The video mode group's six items; an item's index is the game's video
// mode number.
inline constexpr int32_t kVideoModeCount = 6;

struct SetupSettings {
    std::string programFolder;  // taken once, with its trailing separator
    int32_t videoIndex = 0;     // selected video mode item; -1 when none is
    bool highQuality = false;   // the hidden "High quality" box
    bool soundOff = false;      // the "Sound off" box
    bool smooth = true;         // the "Smooth motion" box
    int32_t typeMixing = 0;     // held from the read step, written back as read
    bool windowed = false;      // the "Windowed" box
    bool mouse = true;          // the "Mouse" box
    int32_t mouseSpeed = 10;    // its speed, 1 to 100
    KeyBindings keys = DefaultBindings();  // the table of keys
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

// The item a stored video mode selects: a number past the last item
// selects the last one, a negative one selects none.
int32_t VideoItemFor(int32_t storedMode);

// Read step: "Video", "Quality", "Mute", "TypeMixing", "Smooth",
// "Windowed", "Mouse", "MouseSpeed" and the [Keys] lines. A missing file,
// section or key, or a value that is not a number, gives 640x480, high
// quality, sound on, 16, smooth motion, full screen, the mouse at speed 10
// and today's keys; a [Keys] line naming no key keeps the command's keys.
SetupSettings ReadSettings(const std::string& programFolder);

// Write step: "Video", "Quality" (0 when high quality, else 1), "Mute"
// ("1"/"0") and "TypeMixing", always and in that order; then, only where
// they differ from what the read step gave (`asRead`), "Smooth",
// "Windowed", "Mouse" ("1"/"0"), "MouseSpeed" and the [Keys] lines (key
// names joined by commas). Every other line stays as it was.
// A missing file is created as data/Zt.ini, with the data folder if that is
// missing too. False, with the remaining keys left alone, as soon as a key
// cannot be written.
bool WriteSettings(const SetupSettings& settings, const SetupSettings& asRead);

// The dialog's two buttons.
enum class ExitButton { SaveExit, CancelExit };

// What pressing a button does to the file before the dialog closes: "Ok"
// runs the write step, "Cancel" leaves the file untouched. False when the
// write step failed and the dialog should stay open.
bool ButtonExit(ExitButton sender, const SetupSettings& settings, const SetupSettings& asRead);

}  // namespace setup
