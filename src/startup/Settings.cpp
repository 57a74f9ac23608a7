/*
 * Turns settings-file values into the shared config: each Read…Settings function fetches its keys
 * through their rows and stores the results, while the pure helpers map the Video code, memory,
 * quality and program path.
 */
#include "startup/Settings.h"

#include <algorithm>
#include <cctype>

#include "startup/Config.h"
#include "startup/SettingKeys.h"

namespace {

// Goes through unsigned char because std::tolower is undefined for negative char values.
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
    // Codes above 10 mean scale 2: 13 gives 640 x 480 at scale 2, while 10 itself and 16 fall to
    // the 320 x 240 scale-1 default.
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
    // Decimal megabytes, truncated: 59,999,999 bytes counts as 59 and forces quality 1.
    return physicalMemoryBytes / 1000000u < 60u ? 1 : quality;
}

std::string LibraryName(int32_t quality) {
    return quality == 0 ? "Zt.dat" : "Zt-" + std::to_string(quality) + ".dat";
}

std::string DriveOf(const std::string& path) {
    // Any character followed by a colon counts: "C:\zt" gives "c:", a relative path gives empty.
    if (path.size() >= 2 && path[1] == ':') return Lower(path.substr(0, 2));
    return {};
}

std::string ProgramFolderOf(const std::string& programPath) {
    std::string path = Lower(programPath);
    // "C:\Games\zt.exe" becomes "\games\"; a name without a separator gives empty.
    if (!DriveOf(path).empty()) path = path.substr(2);
    size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

void ReadLibrarySettings(const platform::ProfileSnapshot& settings, uint64_t physicalMemoryBytes) {
    config.maxLevel = ReadSetting(setting::MaxLevel, settings);
    config.maxDemo = ReadSetting(setting::MaxDemo, settings);
    config.cdDrive = DriveOf(settings.getString("Zt", "CDPath", ".", 80));
    // Quality is settled against memory first, so the library name matches the data the game
    // actually loads.
    config.quality = EffectiveQuality(ReadSetting(setting::Quality, settings), physicalMemoryBytes);
    config.libraryName = LibraryName(config.quality);
}

void ReadVideoSettings(const platform::ProfileSnapshot& settings) {
    VideoMode mode = MapVideo(config.videoOverride.value_or(ReadSetting(setting::Video, settings)));
    config.videoScale = mode.scale;
    config.windowWidth = mode.width;
    config.windowHeight = mode.height;
    config.viewSize = static_cast<int16_t>(ReadSetting(setting::Win, settings));
    config.brightness = ReadSetting(setting::Brightness, settings);
    config.smooth = ReadSetting(setting::Smooth, settings) != 0;
    config.maxFps = ReadSetting(setting::MaxFps, settings);
    // An fps override replaces both settings: n above 0 gives smoothing capped at n, zero or less
    // turns smoothing off with cap 0.
    if (config.fpsOverride) {
        config.smooth = *config.fpsOverride > 0;
        config.maxFps = std::max(*config.fpsOverride, 0);
    }
}

void ReadSoundSettings(const platform::ProfileSnapshot& settings) {
    config.debug = ReadSetting(setting::Debug, settings);
    config.mute = ReadSetting(setting::Mute, settings);
    config.musicDisabled = ReadSetting(setting::VolumeMusic, settings) == 0;
}

void ReadControlSettings(const platform::ProfileSnapshot& settings) {
    config.windowed = ReadSetting(setting::Windowed, settings) != 0;
    // Scale and Filter switch on only for exactly 1, while Windowed and Mouse take any non-zero
    // value.
    config.wholeMultiples = ReadSetting(setting::Scale, settings) == 1;
    config.smoothFilter = ReadSetting(setting::Filter, settings) == 1;
    config.mouse = ReadSetting(setting::Mouse, settings) != 0;
    config.mouseSpeed = ReadSetting(setting::MouseSpeed, settings);
    config.automap = ReadSetting(setting::Automap, settings) != 0;
    config.mapToggles = ReadSetting(setting::MapMode, settings) == 1;
    config.mapHeadingUp = ReadSetting(setting::MapHeadingUp, settings) == 1;
    config.hud = ReadSetting(setting::Hud, settings) != 0;
    config.slotMenu = ReadSetting(setting::SlotMenu, settings) != 0;
}
