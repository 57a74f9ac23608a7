#include "startup/Settings.h"

#include <algorithm>
#include <cctype>

#include "platform/Profile.h"
#include "startup/Config.h"
#include "startup/SettingKeys.h"

namespace {

constexpr const char* Section = "Zt";

int32_t Read(const SettingKey& key) { return ReadSetting(key, config.settingsPath); }

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

VideoMode MapVideo(int32_t video) {
    static constexpr VideoMode Sizes[6] = {
        {1, 320, 200}, {1, 320, 240}, {1, 640, 400}, {1, 640, 480}, {1, 800, 600}, {1, 1024, 768},
    };
    int32_t scale = 1;
    if (video > 10) {
        scale = 2;
        video -= 10;
    }
    if (video < 0 || video > 5) return VideoMode{1, 320, 240};
    VideoMode mode = Sizes[video];
    mode.scale = scale;
    return mode;
}

int32_t EffectiveQuality(int32_t quality, uint64_t physicalMemoryBytes) {
    return physicalMemoryBytes / 1000000u < 60u ? 1 : quality;
}

std::string LibraryName(int32_t quality) {
    return quality == 0 ? "Zt.dat" : "Zt-" + std::to_string(quality) + ".dat";
}

std::string DriveOf(const std::string& path) {
    if (path.size() >= 2 && path[1] == ':') return Lower(path.substr(0, 2));
    return {};
}

std::string ProgramFolderOf(const std::string& programPath) {
    std::string path = Lower(programPath);
    if (!DriveOf(path).empty()) path = path.substr(2);
    size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

void ReadLibrarySettings(uint64_t physicalMemoryBytes) {
    config.maxLevel = Read(setting::MaxLevel);
    config.maxDemo = Read(setting::MaxDemo);
    config.cdDrive = DriveOf(platform::GetProfileString(Section, "CDPath", ".", 80, config.settingsPath));
    config.quality = EffectiveQuality(Read(setting::Quality), physicalMemoryBytes);
    config.libraryName = LibraryName(config.quality);
}

void ReadVideoSettings() {
    VideoMode mode = MapVideo(config.videoOverride.value_or(Read(setting::Video)));
    config.videoScale = mode.scale;
    config.windowWidth = mode.width;
    config.windowHeight = mode.height;
    config.viewSize = static_cast<int16_t>(Read(setting::Win));
    config.brightness = Read(setting::Brightness);
    config.smooth = Read(setting::Smooth) != 0;
    config.maxFps = Read(setting::MaxFps);
    if (config.fpsOverride) {
        config.smooth = *config.fpsOverride > 0;
        config.maxFps = std::max(*config.fpsOverride, 0);
    }
}

void ReadSoundSettings() {
    config.debug = Read(setting::Debug);
    config.mute = Read(setting::Mute);
    config.musicDisabled = Read(setting::VolumeMusic) == 0;
}

void ReadControlSettings() {
    config.windowed = Read(setting::Windowed) != 0;
    config.wholeMultiples = Read(setting::Scale) == 1;
    config.smoothFilter = Read(setting::Filter) == 1;
    config.mouse = Read(setting::Mouse) != 0;
    config.mouseSpeed = Read(setting::MouseSpeed);
}
