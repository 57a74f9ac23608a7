#pragma once
// What the headless programs share: the game's folders and settings taken
// from a root folder, the objects the game start and a level start build,
// and a headless screen that views a level the way a played level does.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "graphics/ScreenBitmap.h"
#include "objects/Placement.h"
#include "platform/ProfileSnapshot.h"
#include "resources/ResourceLibrary.h"
#include "world/LightTables.h"
#include "world/World.h"

namespace platform {
class HeadlessPlatform;
}

// The game's folders and library settings, with ROOT as the program folder
// (the folders an installed game's program folder maps to for one); the
// settings file as read for them, for whatever else a command takes from it.
platform::ProfileSnapshot ConfigureFor(std::string root);

// Runs the real game (start-up from ROOT's settings and data, the title,
// what `idle` does on every idle pass) on the headless machine, with the
// game flow reset, a "Video" value instead of the settings' one when given,
// and `fps` frames drawn a second between logic steps (0: smooth motion
// off, whatever the settings say); the text of a failure the game raised,
// or none.
std::optional<std::string> RunGameIn(platform::HeadlessPlatform& machine, const std::string& root,
                                     std::optional<int32_t> video, int32_t fps,
                                     std::function<void(platform::HeadlessPlatform&)> idle);

// Writes the back buffer as a screenshot file at `out`.
void WriteFrameTo(const std::string& out);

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

// The display in a 16-bit mode of width x height with the screen bitmap
// over it (the machine must be the headless one; its pixel format is set
// first).
struct HeadlessScreen {
    HeadlessScreen(int32_t width, int32_t height, bool rgb555);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    uint16_t* pixels;
    ScreenBitmap bitmap;
};

// A level set up as a level start does, viewed on a headless screen: the
// level's palette installed (in the light tables' pixels and the colour
// table screenshots carry), the view record aimed at the screen.
class LevelView {
public:
    LevelView(const std::string& level, int32_t width, int32_t height, bool rgb555, int16_t viewSize);
    ~LevelView();

    // The player moved to (x, z) facing `heading` (so that pictures with
    // several views turn toward it), with its eye at y or at its standing
    // height there; the camera is a copy of its placement.
    Placement placeCamera(int32_t x, int32_t z, int32_t heading, std::optional<int32_t> y = std::nullopt);
    // clear (to `background`), lock, RenderView, FinishView, unlock.
    void drawFrame(const Placement& camera, uint16_t background = 0);

    World& world() { return *game_.world; }
    int32_t height() const { return height_; }

private:
    HeadlessScreen screen_;
    GameForLevel game_;
    int32_t height_;
};
