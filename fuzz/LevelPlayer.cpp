#include "LevelPlayer.h"

#include "FuzzSupport.h"
#include "audio/SoundSystem.h"
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/LevelNames.h"
#include "game/StatusDisplay.h"
#include "main/headless/HeadlessGame.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/RenderState.h"
#include "shell/Display.h"
#include "shell/ShellState.h"
#include "startup/Config.h"

namespace zfuzz {

namespace {

constexpr int32_t ScreenWidth = 320, ScreenHeight = 200;
constexpr int16_t FullView = 32;
constexpr size_t MostWords = 400;

// What the game start builds before any level: the screen, the light
// tables, the library and the sound system, released in reverse.
struct GameStart {
    GameStart() : screen(ScreenWidth, ScreenHeight, false), library(config.baseFolder + "DATA\\" + config.libraryName) {
        InitIdentityLight(tables);
        render.look.setUp(ScreenHeight);
        sound.start();
    }
    ~GameStart() { ReleaseLightTables(tables); }
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    HeadlessScreen screen;
    LightTables tables;
    ResourceLibrary library;
    SoundSystem sound;
};

void Configure(const std::string& library) {
    config.baseFolder = ScratchFolder();
    config.libraryName = library;
    config.quality = 0;
    config.viewSize = FullView;
    demoNumber.number = 1;
}

// One pass of the game's message loop over the level's scene; the
// control key answers a drawn prompt.
int32_t PlayFrame(platform::HeadlessPlatform& machine, uint32_t aheadMs) {
    if (status.promptState == PromptWaiting && status.promptDrawn) machine.tap(vk::Control);
    machine.advance(aheadMs);
    DisplayRestoreLost();
    const int32_t result = GameFrame();
    DisplayFlipIfDrawn();
    return result;
}

bool GoesOn(int32_t frameResult) { return frameResult == FrameStay || frameResult == FrameLifeLost; }

}  // namespace

void PlayLevel(const std::string& name, const std::string& library, uint32_t aheadMs,
               const std::function<bool()>& atStart) {
    auto& machine = static_cast<platform::HeadlessPlatform&>(platform::Get());
    Configure(library);
    GameStart start;
    BeginLevel(config.baseFolder + "DATA\\" + name, DemoPlayback, 0);
    DisplayPalette(shell.brightness, shell.basePalette);
    // A failure ends the level as the game's failure boundary ends it.
    try {
        if (atStart && !atStart()) {
            FinishLevel();
            return;
        }
        while (GoesOn(PlayFrame(machine, aheadMs))) {
        }
    } catch (const GameError&) {
        FinishLevel();
        throw;
    }
    FinishLevel();
}

void PlayLevelText(const std::string& level, const std::string& words, const std::string& library) {
    WriteScratchText("data/PLAY.lv", level);
    WriteDemoWords(words, MostWords);
    PlayLevel("PLAY", library, TwoStepsOfThreeUndrawn);
}

}  // namespace zfuzz
