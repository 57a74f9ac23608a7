#include "startup/Settings.h"

#include <algorithm>
#include <cctype>

#include "platform/Profile.h"
#include "startup/Config.h"

namespace {

constexpr const char* Section = "Zt";

int32_t ReadInt(const char* key, int32_t defaultValue) {
    return platform::GetProfileInt(Section, key, defaultValue, config.settingsPath);
}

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
    config.maxLevel = ReadInt("MaxLevel", 0);
    config.maxDemo = ReadInt("MaxDemo", 0);
    config.cdDrive = DriveOf(platform::GetProfileString(Section, "CDPath", ".", 80, config.settingsPath));
    config.quality = EffectiveQuality(ReadInt("Quality", 1), physicalMemoryBytes);
    config.libraryName = LibraryName(config.quality);
}

void ReadVideoSettings() {
    VideoMode mode = MapVideo(config.videoOverride.value_or(ReadInt("Video", 0)));
    config.videoScale = mode.scale;
    config.windowWidth = mode.width;
    config.windowHeight = mode.height;
    config.viewSize = static_cast<int16_t>(ReadInt("Win", 6));
    const int32_t brightness = ReadInt("Brightness", 4);
    config.brightness = brightness >= 1 && brightness <= 8 ? brightness : 4;
    config.smooth = ReadInt("Smooth", 1) != 0;
    config.maxFps = std::max(ReadInt("MaxFps", 0), 0);
    if (config.fpsOverride) {
        config.smooth = *config.fpsOverride > 0;
        config.maxFps = std::max(*config.fpsOverride, 0);
    }
}

void ReadSoundSettings() {
    config.debug = ReadInt("Debug", 0);
    config.mute = ReadInt("Mute", 0);
    config.musicDisabled = ReadInt("VolumeMusic", 0) == 0;
}

void ReadControlSettings() {
    config.windowed = ReadInt("Windowed", 0) != 0;
    config.wholeMultiples = ReadInt("Scale", 0) == 1;
    config.smoothFilter = ReadInt("Filter", 0) == 1;
    config.mouse = ReadInt("Mouse", 1) != 0;
    config.mouseSpeed = std::clamp(ReadInt("MouseSpeed", 10), 1, 100);
}
