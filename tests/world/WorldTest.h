#pragma once
// Shared by the world tests: a clean game state, the fixtures' library open
// in a temporary folder, light tables, and levels written as text.

#include <memory>
#include <string>

#include "objects/ActionList.h"
#include "objects/ObjectsState.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"
#include "support/TestSupport.h"
#include "world/LevelReader.h"
#include "world/LevelSetUp.h"
#include "world/LightTables.h"
#include "world/World.h"
#include "world/LevelTestLibrary.h"

namespace zttest {

class WorldTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        resources.reset();
        scheduler.reset();
        objects.reset();
        worldState.reset();
        light.reset();
        levelReader.reset();
        const Bytes bytes = LevelLibraryBytes();
        WriteFile(folder.path() / "Zt-1.dat", std::string(bytes.begin(), bytes.end()));
        library = std::make_unique<ResourceLibrary>(folder.folder() + "Zt-1.dat");
        InitIdentityLight(tables);
        world = std::make_unique<World>();
    }
    void TearDown() override {
        ReleaseWorld(*world);
        ReleaseDescriptionObjects(levelReader.description);
        levelReader.reset();
        ReleaseLightTables(tables);
        library.reset();
        EXPECT_EQ(resources.liveBlocks, 0);
    }

    // Writes a level file and answers its name as the game would give it.
    std::string Level(const std::string& text, const std::string& name = "LEVEL1") {
        WriteFile(folder.path() / (name + ".lv"), text);
        return folder.folder() + name;
    }
    // Reads the level into the reader's description; the failure's text,
    // or "" when it loads.
    std::string LoadText(const std::string& text) {
        std::string name = Level(text);
        return FailureText([&] { LoadLevelFile(name, levelReader.description); });
    }
    // Sets the level up; the failure's text, or "" when it loads.
    std::string SetUpText(const std::string& text) {
        const std::string name = Level(text);
        return FailureText([&] { SetUpLevel(*world, name); });
    }
    template <typename Action>
    static std::string FailureText(Action action) {
        try {
            action();
        } catch (const GameError& error) {
            return error.text;
        }
        return "";
    }
    GameObject* Object(char code) const { return levelReader.description.objects[static_cast<uint8_t>(code)]; }

    TempDir folder;
    std::unique_ptr<ResourceLibrary> library;
    LightTables tables;
    std::unique_ptr<World> world;
};

// The usual head of a level: its numbers, palette, light, a wall, two
// floors and the player's picture, for a level of the given size.
inline std::string LevelHead(int width, int length, int side = 256) {
    return "[Game Ini]\nLevel Width=" + std::to_string(width) + "\nLevel Length=" + std::to_string(length) +
           "\nCell Side=" + std::to_string(side) +
           "\n[Palette]\nPalette=PAL\n[Light]\nLight=LIGHT\n"
           "[Game Object]\nSprite=WALL 0\nFlic=STEP\nW 2 2 1 1000 0\n"
           "Sprite=FLOOR 0\n. 0 16 1 0 0 1000 CEIL FLOOR STEP STEP\nh 0 16 1 200 0 800 CEIL FLOOR STEP STEP\n";
}

}  // namespace zttest
