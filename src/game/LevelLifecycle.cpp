// The level start and the level end around every played level.

#include <cstring>

#include "audio/AudioState.h"
#include "game/DemoCommands.h"
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/LevelNames.h"
#include "game/MenuScene.h"
#include "game/StatusDisplay.h"
#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "graphics/GraphicsState.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "platform/Platform.h"
#include "render/RenderState.h"
#include "resources/ResourceGetters.h"
#include "shell/Display.h"
#include "shell/FrameFigures.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "world/LevelSetUp.h"
#include "world/LightTables.h"
#include "world/World.h"

namespace {

// BeginLevel picks font 2 for screens narrower than this and font 1 for screens at least this
// wide.
constexpr int32_t NarrowScreen = 640;

// G + 1 shows the whole map, G + 2 restores the player's health.
void Cheat(int digit) {
    // The null checks let a cheat key pressed without a world or a player do nothing.
    if (digit == 1 && game.world != nullptr) game.world->mapItemFlag = 1;
    if (digit == 2 && objects.player != nullptr) objects.player->cheatHealth();
}

void ShowFrameRate() {
    if (status.current != nullptr) status.current->showFrameRate();
}

void ClearLevelFlags() {
    // Counters and flags left by the previous level are cleared before the new world is built, so
    // nothing carries over between levels.
    game.runMessage = 0;
    game.tint = 0;
    game.exitRequested = 0;
    game.levelFinished = 0;
    status.dropPrompt();
    objects.killCount = 0;
    worldState.monsterTotal = 0;
    render.look.centre();
    FrameFigures.reset();
    audio.registry.clear();
}

void LoadWorld(const std::string& levelFile) {
    game.world = std::make_unique<World>();
    SetUpLevel(*game.world, levelFile);
    // This is read after SetUpLevel. The game scene's constructor may overwrite it with 1 on the
    // last configured level.
    game.lastLevel = worldState.EndLevel;
    TakeLevelPalette();
    if (objects.player != nullptr) {
        objects.player->lifeCheck();
        // The camera starts where the player stands; a level without a player leaves the camera as
        // it was.
        game.camera = objects.player->placement;
    }
}

// The level's first step stands alone; frames between steps come at the
// smooth frame rate from now on.
void StartFramesBetweenSteps() {
    // Once the between-steps state and the recorded motion are cleared, the first step has no
    // earlier step to interpolate from.
    game.between = BetweenSteps{};
    render.motion.forget();
    auto& machine = platform::Get();
    // The smooth rate comes from config.maxFps and the display's refresh rate, and the clock
    // counts from the machine's current tick.
    game.frameClock.start(SmoothFrameRate(config.maxFps, machine.refreshRate()), machine.tickCountMs());
}

void StartDemo(int32_t demoMode) {
    // Playback reads the file DemoCommandFileName picks, and recording starts empty. With
    // DemoNone, game.demo stays null, as BeginLevel reset it before this call.
    if (demoMode == DemoPlayback) game.demo = std::make_unique<DemoCommands>(DemoCommandFileName());
    if (demoMode == DemoRecording) game.demo = std::make_unique<DemoCommands>();
}

}  // namespace

void BeginLevel(const std::string& levelFile, int32_t demoMode, int32_t /*loadFlag*/) {
    // loadFlag is not used. The flags are cleared and input is flushed before the world loads.
    ShowWaitScreen();
    ClearLevelFlags();
    FlushInput();
    game.demoMode = demoMode;
    game.levelFile = levelFile;
    game.saveScreen = SaveScreenState{};
    game.autosaveDue = false;
    game.menuNotice.clear();
    SetStoredViewSize(config.viewSize);
    objects.exitReached = 0;
    game.demo.reset();
    game.gameState = 1;
    game.mapMode = 0;
    game.map.toggled = game.map.keyWasHeld = false;
    game.levelSteps = 0;
    Bitmap& screen = *screenBitmap;
    selectFont(screen.width < NarrowScreen ? 2 : 1);
    game.attempts = 1;
    // The status display is created before LoadWorld, so it already exists while the level is set
    // up.
    game.statusDisplay = std::make_unique<TStatusDisplay>();
    LoadWorld(levelFile);
    // screenBitmap is dereferenced here and above, so the screen bitmap must exist before any
    // level begins.
    render.viewRecord.target = &screen;
    render.viewRecord.screenWidth = static_cast<int16_t>(screen.width);
    game.centringSpeed = 0;
    StartDemo(demoMode);
    game.lastTick = TickClock();
    game.skipCounter = 0;
    StartFramesBetweenSteps();
    FlushInput();
    render.viewRecord.viewHeight = static_cast<int16_t>(screen.height);
    game.levelClock.stop();
    game.levelClock.start();
    DisplayClear(0);
    // The handlers are installed last here and removed first in FinishLevel, so they are set only
    // while a level is set up.
    input.cheat = Cheat;
    input.showFrameRate = ShowFrameRate;
}

void FinishLevel() {
    input.cheat = nullptr;
    input.showFrameRate = nullptr;
    FlushInput();
    game.statusDisplay.reset();
    // The world's resources are released before the World object is destroyed. worldState.current
    // is then cleared, so it does not point at the freed world.
    if (game.world != nullptr) ReleaseWorld(*game.world);
    game.world.reset();
    worldState.current = nullptr;
    // After a reported failure a half recording keeps the earlier one.
    if (game.demoMode == DemoRecording && game.demo != nullptr && !shell.failureReported) {
        // The end command is appended before storing, so the stored file carries it as its last
        // command.
        game.demo->append(DemoEndCommand);
        game.demo->store(RecordedDemoFileName());
    }
    game.demo.reset();
    // The cache is released only after the world that used it is gone.
    ReleaseCache();
    audio.registry.clear();
    FlushInput();
}
