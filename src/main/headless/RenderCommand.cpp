// render: one frame of a level as the game draws it, from a given camera
// placement, written as a screenshot file.

#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "graphics/FrameBufferView.h"
#include "graphics/ScreenBitmap.h"
#include "main/headless/HeadlessGame.h"
#include "main/headless/RenderOptions.h"
#include "main/headless/Subcommands.h"
#include "objects/GameObject.h"
#include "platform/Paths.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourcesState.h"
#include "resources/Screenshot.h"
#include "shell/Display.h"
#include "shell/FrameHeader.h"
#include "startup/Config.h"
#include "startup/Messages.h"
#include "startup/Settings.h"
#include "world/LevelSetUp.h"
#include "world/Angles.h"
#include "world/World.h"

namespace {

constexpr int32_t PaletteBytes = 768;
constexpr int DefaultBrightness = 4;

// A bare name is a level of the data folder ("TEST", "LEVEL1"); a name
// with a folder is taken from ROOT as written.
std::string LevelPath(const std::string& name) {
    const bool bare = name.find_first_of("\\/") == std::string::npos;
    return config.baseFolder + (bare ? "DATA\\" : "") + name;
}

// The display in the chosen mode with the screen bitmap over it.
struct Screen {
    Screen(int32_t width, int32_t height) : pixels(Start(width, height)), bitmap(pixels) {
        bitmap.setClip(0, 0, width, height);
    }
    ~Screen() { DisplayRelease(); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    static uint16_t* Start(int32_t width, int32_t height) {
        FrameHeader.width = width;
        FrameHeader.height = height;
        DisplayStart(1);
        return DisplaySetMode(width, height, 16);
    }

    uint16_t* pixels;
    ScreenBitmap bitmap;
};

// The level's palette in the colour table the screenshots carry, and in
// the light tables' pixels.
void InstallLevelPalette(LightTables& tables) {
    uint8_t palette[PaletteBytes];
    std::memcpy(palette, getPalette("GAMEP1"), PaletteBytes);
    BuildPixelTable(tables, palette);
    DisplayPalette(DefaultBrightness, palette);
}

// The player moved to the camera point (so that pictures with several
// views turn toward it), and the camera as a copy of its placement.
Placement PlaceCamera(World& world, const RenderOptions& options) {
    if (world.player == nullptr) RaiseError("\nThe level has no player");
    GameObject& player = *world.player;
    Placement& at = player.placement;
    at.x = options.x;
    at.z = options.z;
    at.heading = NormaliseAngle(options.heading);
    const GameObject* floor = world.objectIn(world.FloorCeilingMap, world.cellAt(at.x, at.z));
    at.y = options.y.value_or(-(player.elevation + floor->elevation));
    return at;
}

// The look keys pressed |pitch| / 5 times, up for a positive pitch.
void Look(int32_t pitch, int32_t screenHeight) {
    ViewLook& look = render.look;
    look.setUp(screenHeight);
    look.centre();
    for (int32_t press = 0; press < std::abs(pitch) / PitchStep; ++press)
        look.look(pitch > 0 ? look.lookStep : -look.lookStep);
}

// The screenshot writer names its files itself: write beside the wanted
// file under a name made from it, then move it there.
void WriteFrame(const std::string& out) {
    const std::string prefix = out + "-";
    config.screenshotPrefix = prefix;
    std::string written = prefix + std::to_string(resources.screenshotNumber) + ".bmp";
    for (char& c : written) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    saveScreenshot(FrameHeader, FrameBufferView.pixelBase);
    std::error_code failure;
    std::filesystem::rename(platform::NativePath(written), out, failure);
    if (failure) RaiseError("\nCannot write %s", out.c_str());
}

int Render(const RenderOptions& options) {
    ConfigureFor(options.root);
    ReadVideoSettings();
    const VideoMode mode = options.video ? MapVideo(*options.video)
                                         : VideoMode{config.videoScale, config.windowWidth, config.windowHeight};
    dynamic_cast<platform::HeadlessPlatform&>(platform::Get()).rgb555 = options.rgb555;
    Screen screen(mode.width, mode.height);
    GameForLevel game;
    World& world = *game.world;
    SetUpLevel(world, LevelPath(options.level));
    InstallLevelPalette(game.tables);
    const Placement camera = PlaceCamera(world, options);
    Look(options.pitch, mode.height);
    ViewRecord& record = render.viewRecord;
    record.target = &screen.bitmap;
    record.screenWidth = static_cast<int16_t>(mode.width);
    record.viewHeight = static_cast<int16_t>(mode.height);
    record.viewSize = static_cast<int16_t>(options.viewSize.value_or(config.viewSize));
    DisplayClear(0);
    DisplayLock();
    RenderView(world, camera, record);
    FinishView(world, 0);
    DisplayUnlock();
    WriteFrame(options.out);
    render.reset();
    return 0;
}

}  // namespace

int RenderCommand(const Arguments& arguments) {
    RenderOptions options;
    std::string error;
    if (!ParseRenderOptions(arguments, options, error)) {
        std::fprintf(stderr, "%s\nusage: zt-headless %s\n", error.c_str(), RenderUsage);
        return 2;
    }
    try {
        return Render(options);
    } catch (const GameError& failure) {
        render.reset();
        std::printf("%s\n", Trimmed(failure.text).c_str());
        return 1;
    }
}
