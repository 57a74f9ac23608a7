/*
 * Sets up game state for the headless programs. ConfigureFor points the config's folders at a root
 * folder and reads its library and sound settings. RunGameIn runs the full game on the headless
 * machine with an idle callback and returns the first error message box's text as the failure.
 * GameForLevel, HeadlessScreen and LevelView hold the library, light tables, world and display for
 * viewing one level. Each releases what it set up in its destructor, and LevelView builds its
 * screen before its game and destroys them in reverse.
 */
#include "main/headless/HeadlessGame.h"

#include <cstring>
#include <filesystem>

#include "graphics/FrameBufferView.h"
#include "objects/GameObject.h"
#include "platform/Paths.h"
#include "resources/Screenshot.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "resources/ResourceGetters.h"
#include "shell/Display.h"
#include "shell/FrameHeader.h"
#include "startup/Config.h"
#include "startup/GameFolders.h"
#include "startup/Messages.h"
#include "startup/Settings.h"
#include "startup/Startup.h"
#include "game/GameFlow.h"
#include "world/Angles.h"
#include "world/LevelSetUp.h"

namespace {

constexpr int32_t PaletteBytes = 768;
constexpr int DefaultBrightness = 4;

uint16_t* StartDisplay(int32_t width, int32_t height, bool rgb555) {
    // The pixel format is set before the mode is chosen, so the mode's pixels follow it; the cast
    // throws std::bad_cast off the headless machine.
    dynamic_cast<platform::HeadlessPlatform&>(platform::Get()).rgb555 = rgb555;
    FrameHeader.width = width;
    FrameHeader.height = height;
    DisplayStart(1);
    return DisplaySetMode(width, height, 16);
}

// A bare name is a level of the data folder ("TEST", "LEVEL1"); a name
// with a folder is taken from ROOT as written.
std::string LevelPath(const std::string& name) {
    // "LEVEL1" becomes the base folder plus "DATA\LEVEL1"; "maps/x" becomes the base folder plus
    // "maps/x".
    const bool bare = name.find_first_of("\\/") == std::string::npos;
    return config.baseFolder + (bare ? "DATA\\" : "") + name;
}

void InstallLevelPalette(LightTables& tables) {
    uint8_t palette[PaletteBytes];
    // The pixel table and the display palette are both built from the same GAMEP1 bytes, the
    // display at brightness 4.
    std::memcpy(palette, getPalette("GAMEP1"), PaletteBytes);
    BuildPixelTable(tables, palette);
    DisplayPalette(DefaultBrightness, palette);
}

std::string WithSeparator(std::string root) {
    // An empty root becomes "/"; a root already ending in either separator is left as it is.
    if (root.empty() || (root.back() != '/' && root.back() != '\\')) root += '/';
    return root;
}

}  // namespace

std::optional<std::string> RunGameIn(platform::HeadlessPlatform& machine, const std::string& root,
                                     std::optional<int32_t> video, int32_t fps,
                                     std::function<void(platform::HeadlessPlatform&)> idle) {
    ResetGameFlow();
    // The program path is a file named Zt inside ROOT.
    machine.programPathValue = WithSeparator(root) + "Zt";
    config.videoOverride = video;
    config.fpsOverride = fps;
    machine.setIdle(std::move(idle));
    RunGame();
    // Cleared once the game returns, so no later idle pass calls a callback whose captured
    // references may be gone.
    machine.setIdle(nullptr);
    // Only error boxes count, and the first one recorded wins; other icons are ignored.
    for (const platform::RecordedMessageBox& box : machine.messageBoxes)
        if (box.icon == platform::MessageBoxIcon::Error) return Trimmed(box.text);
    return std::nullopt;
}

platform::ProfileSnapshot ConfigureFor(std::string root) {
    root = WithSeparator(root);
    const GameFolders folders = GameFoldersOf(root);
    config.programFolder = root;
    config.baseFolder = folders.data;
    config.dataFolder = folders.data;
    config.userFolder = folders.user;
    config.settingsPath = folders.settings;
    // The settings file is read once here, used for the library and sound settings, and handed
    // back for whatever else the caller reads from it.
    const platform::ProfileSnapshot settings(config.settingsPath);
    ReadLibrarySettings(settings, platform::Get().physicalMemoryBytes());
    ReadSoundSettings(settings);
    return settings;
}

// The screenshot writer names its files itself: write beside the wanted
// file under a name made from it, then move it there.
void WriteFrameTo(const std::string& out) {
    const std::string prefix = out + "-";
    const std::string kept = config.screenshotPrefix;
    // The screenshot prefix is swapped for one made from `out` and restored right after writing.
    config.screenshotPrefix = prefix;
    const std::string written = saveScreenshot(FrameHeader, FrameBufferView.pixelBase);
    config.screenshotPrefix = kept;
    std::error_code failure;
    // The error_code overload reports a failed move without throwing; the failure is then raised
    // as a game error naming `out`.
    std::filesystem::rename(platform::NativePath(written), out, failure);
    if (failure) RaiseError("\nCannot write %s", out.c_str());
}

std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of('\n');
    if (first == std::string::npos) return {};
    // For example "\n\nNo file\n" gives "No file"; text made only of line breaks gives an empty
    // string.
    return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

// The library is opened from the data folder under ROOT, and the light tables start as identity
// lighting.
GameForLevel::GameForLevel() : library(config.baseFolder + "DATA\\" + config.libraryName) { InitIdentityLight(tables); }

GameForLevel::~GameForLevel() {
    // The world is released before the light tables.
    ReleaseWorld(*world);
    ReleaseLightTables(tables);
}

HeadlessScreen::HeadlessScreen(int32_t width, int32_t height, bool rgb555)
    : pixels(StartDisplay(width, height, rgb555)), bitmap(pixels) {
    // The clip covers the whole screen.
    bitmap.setClip(0, 0, width, height);
}

HeadlessScreen::~HeadlessScreen() { DisplayRelease(); }

LevelView::LevelView(const std::string& level, int32_t width, int32_t height, bool rgb555, int16_t viewSize)
    : screen_(width, height, rgb555), height_(height) {
    SetUpLevel(*game_.world, LevelPath(level));
    InstallLevelPalette(game_.tables);
    ViewRecord& record = render.viewRecord;
    record.target = &screen_.bitmap;
    record.screenWidth = static_cast<int16_t>(width);
    record.viewHeight = static_cast<int16_t>(height);
    record.viewSize = viewSize;
    render.look.setUp(height);
}

// The render state is reset before the members are destroyed: the world first, then the screen and
// its display.
LevelView::~LevelView() { render.reset(); }

Placement LevelView::placeCamera(int32_t x, int32_t z, int32_t heading, std::optional<int32_t> y) {
    World& w = *game_.world;
    // A level without a player raises an error instead of placing a camera.
    if (w.player == nullptr) RaiseError("\nThe level has no player");
    GameObject& player = *w.player;
    Placement& at = player.placement;
    at.x = x;
    at.z = z;
    at.heading = NormaliseAngle(heading);
    const GameObject* floor = w.objectIn(w.FloorCeilingMap, w.cellAt(x, z));
    // The default eye height is the negated sum of the player's elevation and the floor's:
    // elevation 40 over a floor of 10 gives y = -50.
    at.y = y.value_or(-(player.elevation + floor->elevation));
    return at;
}

void LevelView::drawFrame(const Placement& camera, uint16_t background) {
    // The clear is done before the lock; rendering and finishing happen while locked.
    DisplayClear(background);
    DisplayLock();
    RenderView(*game_.world, camera, render.viewRecord);
    FinishView(*game_.world, 0);
    DisplayUnlock();
}
