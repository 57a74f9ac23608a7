/*
 * Moves SetupSettings between the dialog and the settings file. The kShownKeys table drives both
 * steps through member pointers, so each integer key it lists is read and written alike, while the
 * bindings go through the [Keys] section. Writing compares against the asRead snapshot, writes
 * only values that differ, plus the first values on a new file, and stops at the first failed
 * write.
 */
#include "setup/SetupSettings.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Profile.h"
#include "startup/GameFolders.h"
#include "startup/SettingKeys.h"
#include "startup/Settings.h"

namespace setup {
namespace {

const char kSection[] = "Zt";
const char kKeysSection[] = "Keys";

constexpr int32_t kInstalledMark = 12;

// A key the dialog shows or holds: its row, where the dialog keeps it, and
// the value it starts with when there is no settings file (written into
// the new file whether changed or not), if it has one.
struct ShownKey {
    const SettingKey& key;
    // A member pointer, so one loop reads and writes every listed field.
    int32_t SetupSettings::*value;
    // Without one, a new file takes the game's read default, and the line is written only if the
    // player changes it.
    std::optional<int32_t> firstValue;
};

const ShownKey kShownKeys[] = {
    {setting::Video, &SetupSettings::video, 3},          // 640x480
    {setting::Quality, &SetupSettings::quality, 0},      // high quality
    {setting::Mute, &SetupSettings::mute, 0},            // sound on
    {setting::TypeMixing, &SetupSettings::typeMixing, setting::TypeMixing.defaultValue},
    {setting::Smooth, &SetupSettings::smooth, std::nullopt},
    {setting::Windowed, &SetupSettings::windowed, std::nullopt},
    {setting::Mouse, &SetupSettings::mouse, std::nullopt},
    {setting::MouseSpeed, &SetupSettings::mouseSpeed, std::nullopt},
};

// A missing data folder is made before the write step creates the file.
void MakeDataFolder(const std::string& programFolder) {
    // The error_code form keeps a failed check from throwing; it then counts as no folder, and
    // making one is tried.
    std::string dataFolder = programFolder + "data";
    std::error_code error;
    if (!std::filesystem::is_directory(platform::NativePath(dataFolder), error))
        platform::MakeDirectory(dataFolder);
}

std::string SettingsBeside(const std::string& programFolder) { return programFolder + "data\\" + "Zt" + ".Ini"; }

std::string FileToWriteIn(const GameFolders& folders, const std::string& programFolder) {
    // An installed game always writes the player's file, whether it exists yet or not.
    if (folders.installed) return folders.settings;
    const std::string path = SettingsBeside(programFolder);
    // An existing file beside the program is written under its own name; otherwise a new
    // data\Zt.ini is the target.
    return platform::FileExists(path) ? path : programFolder + "data\\Zt.ini";
}

bool WriteInteger(const std::string& path, const char* key, int32_t value) {
    return platform::WriteProfileString(kSection, key, std::to_string(value), path);
}

bool WriteChangedKeys(const std::string& path, const KeyBindings& keys, const KeyBindings& asRead) {
    for (int32_t i = 0; i < BoundCount; ++i) {
        const Bound command = static_cast<Bound>(i);
        // Only changed bindings are written, so untouched lines keep their text.
        if (keys[command] != asRead[command] &&
            !platform::WriteProfileString(kKeysSection, BoundName(command), KeyListText(keys[command]), path))
            return false;
    }
    return true;
}

bool WriteShownKeys(const std::string& path, const SetupSettings& settings, const SetupSettings& asRead) {
    for (const ShownKey& shown : kShownKeys) {
        // For example, on a new file "Video" is written though unchanged, while "Smooth" is
        // written only when the box changed it.
        const bool written = (asRead.newFile && shown.firstValue) || settings.*shown.value != asRead.*shown.value;
        if (written && !WriteInteger(path, shown.key.name, settings.*shown.value)) return false;
    }
    return true;
}

}  // namespace

std::string SettingsPath(const std::string& programFolder) {
    const GameFolders folders = GameFoldersOf(programFolder);
    if (!folders.installed) return SettingsBeside(programFolder);
    return platform::FileExists(folders.settings) ? folders.settings : folders.firstSettings;
}

std::string FileToWrite(const std::string& programFolder) {
    return FileToWriteIn(GameFoldersOf(programFolder), programFolder);
}

// For example, a stored 5 with its box still ticked stays 5; cleared it becomes 0, and a stored 0
// ticked becomes 1.
int32_t BoxValue(int32_t asRead, bool ticked) { return (asRead != 0) == ticked ? asRead : (ticked ? 1 : 0); }

std::string OtherVideoCaption(int32_t storedMode) {
    const VideoMode mode = MapVideo(storedMode);
    const std::string size = std::to_string(mode.width) + "x" + std::to_string(mode.height);
    return size + (mode.scale == 2 ? " (half size)" : " (Video=" + std::to_string(storedMode) + ")");
}

SetupSettings ReadSettings(const std::string& programFolder) {
    const std::string path = SettingsPath(programFolder);
    SetupSettings settings;
    settings.programFolder = programFolder;
    settings.newFile = !platform::FileExists(path);
    const platform::ProfileSnapshot file(path);
    for (const ShownKey& shown : kShownKeys)
        settings.*shown.value = settings.newFile && shown.firstValue ? *shown.firstValue : ReadSetting(shown.key, file);
    settings.keys = ReadKeyBindings(file);
    return settings;
}

bool WriteSettings(const SetupSettings& settings, const SetupSettings& asRead) {
    const GameFolders folders = GameFoldersOf(settings.programFolder);
    const std::string path = FileToWriteIn(folders, settings.programFolder);
    MakePlayerSettings(folders);
    // Only a game that is not installed, with no file yet, needs the data folder made.
    if (!folders.installed && !platform::FileExists(path)) MakeDataFolder(settings.programFolder);
    // The chain stops at the first failed write: the Install mark, only on a new file, then the
    // listed keys in table order, then the bindings.
    return (!asRead.newFile || WriteInteger(path, setting::Install.name, kInstalledMark)) &&
           WriteShownKeys(path, settings, asRead) && WriteChangedKeys(path, settings.keys, asRead.keys);
}

bool ButtonExit(ExitButton sender, const SetupSettings& settings, const SetupSettings& asRead) {
    return sender != ExitButton::SaveExit || WriteSettings(settings, asRead);
}

}  // namespace setup
