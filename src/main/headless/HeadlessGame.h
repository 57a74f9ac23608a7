#pragma once
// What the subcommands share: the game's folders and settings taken from a
// root folder, and the objects the game start and a level start build.

#include <memory>
#include <string>

#include "resources/ResourceLibrary.h"
#include "world/LightTables.h"
#include "world/World.h"

// The game's folders and library settings, with ROOT as the program folder.
void ConfigureFor(std::string root);

// A failure's catalogue text without its leading and trailing line breaks.
std::string Trimmed(std::string text);

// The light tables and the resource library of the game start, and a world
// for one level, released on every path.
struct GameForLevel {
    GameForLevel();
    ~GameForLevel();
    GameForLevel(const GameForLevel&) = delete;
    GameForLevel& operator=(const GameForLevel&) = delete;

    ResourceLibrary library;
    LightTables tables;
    std::unique_ptr<World> world = std::make_unique<World>();
};
