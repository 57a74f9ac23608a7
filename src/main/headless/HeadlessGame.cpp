#include "main/headless/HeadlessGame.h"

#include "platform/Platform.h"
#include "startup/Config.h"
#include "startup/Settings.h"

void ConfigureFor(std::string root) {
    if (root.empty() || (root.back() != '/' && root.back() != '\\')) root += '/';
    config.programFolder = root;
    config.baseFolder = root;
    config.settingsPath = root + "data\\Zt.ini";
    ReadLibrarySettings(platform::Get().physicalMemoryBytes());
    ReadSoundSettings();
}

std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of('\n');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

GameForLevel::GameForLevel() : library(config.baseFolder + "DATA\\" + config.libraryName) { InitIdentityLight(tables); }

GameForLevel::~GameForLevel() {
    ReleaseWorld(*world);
    ReleaseLightTables(tables);
}
