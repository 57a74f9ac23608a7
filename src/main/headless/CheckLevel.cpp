// check-level: loads a level as the game would, from ROOT's data folder
// with ROOT's settings, and reports its size or the failure.

#include <cstdio>
#include <string>

#include "main/headless/HeadlessGame.h"
#include "main/headless/Subcommands.h"
#include "startup/Config.h"
#include "startup/Messages.h"
#include "world/LevelSetUp.h"

namespace {

int CountObjects(const World& world) {
    int count = 0;
    for (const GameObject* object : world.ObjectTable) count += object != nullptr;
    return count;
}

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
