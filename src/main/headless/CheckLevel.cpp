// check-level: loads a level as the game would, from ROOT's data folder
// with ROOT's settings, and reports its size or the failure.

#include <cstdio>
#include <memory>
#include <string>

#include "main/headless/Subcommands.h"
#include "platform/Platform.h"
#include "resources/ResourceLibrary.h"
#include "startup/Config.h"
#include "startup/Messages.h"
#include "startup/Settings.h"
#include "world/LevelSetUp.h"
#include "world/LightTables.h"
#include "world/World.h"

namespace {

// The game's folders and library settings, with ROOT as the program folder.
void ConfigureFor(std::string root) {
    if (root.empty() || (root.back() != '/' && root.back() != '\\')) root += '/';
    config.programFolder = root;
    config.baseFolder = root;
    config.settingsPath = root + "data\\Zt.ini";
    ReadLibrarySettings(platform::Get().physicalMemoryBytes());
    ReadSoundSettings();
}

int CountObjects(const World& world) {
    int count = 0;
    for (const GameObject* object : world.ObjectTable) count += object != nullptr;
    return count;
}

// A failure's catalogue text without its leading and trailing line breaks.
std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of('\n');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

// What the game start and the level start build, released on every path.
struct GameForLevel {
    GameForLevel() : library(config.baseFolder + "DATA\\" + config.libraryName) { InitIdentityLight(tables); }
    ~GameForLevel() {
        ReleaseWorld(*world);
        ReleaseLightTables(tables);
    }
    ResourceLibrary library;
    LightTables tables;
    std::unique_ptr<World> world = std::make_unique<World>();
};

int Load(const std::string& name) {
    GameForLevel game;
    SetUpLevel(*game.world, config.baseFolder + name);
    std::printf("OK %dx%d cells, %d objects\n", game.world->width, game.world->length, CountObjects(*game.world));
    return 0;
}

}  // namespace

int CheckLevel(const Arguments& arguments) {
    if (arguments.size() != 3 || arguments[0] != "--root") {
        std::fprintf(stderr, "usage: zt-headless check-level --root ROOT NAME\n");
        return 2;
    }
    ConfigureFor(arguments[1]);
    try {
        return Load(arguments[2]);
    } catch (const GameError& error) {
        std::printf("%s\n", Trimmed(error.text).c_str());
        return 1;
    }
}
