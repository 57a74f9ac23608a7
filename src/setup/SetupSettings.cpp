#include "setup/SetupSettings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Paths.h"
#include "platform/Profile.h"
#include "setup/IniFile.h"
#include "startup/GameFolders.h"

namespace setup {
namespace {

const char kSection[] = "Zt";
const char kKeysSection[] = "Keys";

constexpr int32_t kDefaultVideoMode = 3;  // 640x480
constexpr int32_t kDefaultQuality = 0;    // high quality
constexpr int32_t kDefaultTypeMixing = 16;

// A missing data folder is made before the write step creates the file.
void MakeDataFolder(const std::string& programFolder) {
    std::string dataFolder = programFolder + "data";
    std::error_code error;
    if (!std::filesystem::is_directory(platform::NativePath(dataFolder), error))
        platform::MakeDirectory(dataFolder);
}

std::string SettingsBeside(const std::string& programFolder) { return programFolder + "data\\" + "Zt" + ".Ini"; }

std::string FileToWriteIn(const GameFolders& folders, const std::string& programFolder) {
    if (folders.installed) return folders.settings;
    const std::string path = SettingsBeside(programFolder);
    return platform::FileExists(path) ? path : programFolder + "data\\Zt.ini";
}

bool WriteChangedKeys(const std::string& path, const KeyBindings& keys, const KeyBindings& asRead) {
    for (int32_t i = 0; i < BoundCount; ++i) {
        const Bound command = static_cast<Bound>(i);
        if (keys[command] != asRead[command] &&
            !platform::WriteProfileString(kKeysSection, BoundName(command), KeyListText(keys[command]), path))
            return false;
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

int32_t VideoItemFor(int32_t storedMode) {
    if (storedMode < 0) return -1;
    return storedMode < kVideoModeCount ? storedMode : kVideoModeCount - 1;
}

SetupSettings ReadSettings(const std::string& programFolder) {
    const std::string path = SettingsPath(programFolder);
    IniFile ini(path);
    SetupSettings settings;
    settings.programFolder = programFolder;
    settings.videoIndex = VideoItemFor(ini.readInteger(kSection, "Video", kDefaultVideoMode));
    settings.highQuality = ini.readInteger(kSection, "Quality", kDefaultQuality) == 0;
    settings.soundOff = ini.readBool(kSection, "Mute", false);
    settings.typeMixing = ini.readInteger(kSection, "TypeMixing", kDefaultTypeMixing);
    settings.smooth = ini.readBool(kSection, "Smooth", true);
    settings.windowed = ini.readBool(kSection, "Windowed", false);
    settings.mouse = ini.readBool(kSection, "Mouse", true);
    settings.mouseSpeed = std::clamp(ini.readInteger(kSection, "MouseSpeed", 10), kSlowestMouse, kFastestMouse);
    settings.keys = ReadKeyBindings(path);
    return settings;
}

bool WriteSettings(const SetupSettings& settings, const SetupSettings& asRead) {
    const GameFolders folders = GameFoldersOf(settings.programFolder);
    const std::string path = FileToWriteIn(folders, settings.programFolder);
    MakePlayerSettings(folders);
    if (!folders.installed && !platform::FileExists(path)) MakeDataFolder(settings.programFolder);
    IniFile ini(path);
    return ini.writeInteger(kSection, "Video", settings.videoIndex) &&
           ini.writeInteger(kSection, "Quality", settings.highQuality ? 0 : 1) &&
           ini.writeBool(kSection, "Mute", settings.soundOff) &&
           ini.writeInteger(kSection, "TypeMixing", settings.typeMixing) &&
           (settings.smooth == asRead.smooth || ini.writeBool(kSection, "Smooth", settings.smooth)) &&
           (settings.windowed == asRead.windowed || ini.writeBool(kSection, "Windowed", settings.windowed)) &&
           (settings.mouse == asRead.mouse || ini.writeBool(kSection, "Mouse", settings.mouse)) &&
           (settings.mouseSpeed == asRead.mouseSpeed || ini.writeInteger(kSection, "MouseSpeed", settings.mouseSpeed)) &&
           WriteChangedKeys(path, settings.keys, asRead.keys);
}

bool ButtonExit(ExitButton sender, const SetupSettings& settings, const SetupSettings& asRead) {
    return sender != ExitButton::SaveExit || WriteSettings(settings, asRead);
}

}  // namespace setup
