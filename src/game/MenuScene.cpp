/*
 * One scene runs the title, the active menu and the new-game start, switching on mode each frame
 * after redrawing the splash and the footer notice. Title mode switches into the menu on any key
 * or command, or starts demo playback after an idle spell. Menu mode turns each choice into a new
 * scene or a shutdown message. Construction sets the full clip, palette and splash, opens the CD
 * and starts the menu music; destruction closes the CD and releases the cache.
 */
#include "game/MenuScene.h"

#include <cstring>

#include "audio/CdMusic.h"
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/LevelNames.h"
#include "game/Menu.h"
#include "game/QuickSave.h"
#include "game/SlotScreen.h"
#include "game/SaveGame.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "platform/Platform.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourcesState.h"
#include "shell/Application.h"
#include "shell/Commands.h"
#include "shell/Display.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "world/LightTables.h"

namespace {

constexpr uint32_t IdleDemoMs = 5000;
constexpr int32_t MenuMusicEntry = 0;

}  // namespace

TMenuScene::TMenuScene(TApplication& application, int32_t mode) : TScene(application), mode(mode) {
    // The idle clock is reset first and started only at the end, so set-up time does not count
    // toward the idle demo.
    idleClock.reset();
    screenBitmap->setClip(0, 0, screenBitmap->width, screenBitmap->height);
    TakeLevelPalette();
    DrawSplash();
    DisplayPalette(shell.brightness, shell.basePalette);
    // In title mode the menu is not set up here; titleFrame does it when a key is pressed.
    if (mode != MenuTitle) MenuSetUp("MENU_SP", MenuItems);
    FlushInput();
    openCd();
    playMusic(MenuMusicEntry);
    idleClock.start();
}

TMenuScene::~TMenuScene() noexcept(false) {
    closeCd();
    ReleaseCache();
}

int TMenuScene::frame() {
    DrawSplash();
    DrawFootLine(game.menuNotice);
    switch (mode) {
        case MenuTitle: titleFrame(); break;
        case MenuNewGame:
            // menuFrame only sets this mode, so level 1, sub-level 1 starts on the frame after the
            // choice, after the splash has been drawn again.
            game.levelNumber = 1;
            game.subLevelNumber = 1;
            new TGameScene(application, LevelFileName(1, 1), DemoNone, 0);
            break;
        case MenuActive: menuFrame(); break;
        default: break;
    }
    return 0;
}

void TMenuScene::titleFrame() {
    // A quickload started from the title ends the frame before any other key is read.
    if (QuickLoadFromMenu(application)) return;
    const bool anyKey = AnyKeyPressed();
    const uint32_t word = ReadMenuCommands();  // taken in any case: Enter is not left for the menu
    if (anyKey || word != 0) {
        mode = MenuActive;
        MenuSetUp("MENU_SP", MenuItems);
        return;
    }
    // The clock is never restarted in title mode, so the demo starts once more than IdleDemoMs has
    // passed since construction without a key.
    if (idleClock.elapsed() <= IdleDemoMs) return;
    idleClock.stop();
    new TGameScene(application, NextDemoLevelFileName(), DemoPlayback, 0);
}

void TMenuScene::menuFrame() {
    if (QuickLoadFromMenu(application)) return;
    const int32_t choice = MenuChoice();
    // Any choice, Escape included, clears the footer notice, such as a quickload refusal.
    if (choice != 0) game.menuNotice.clear();
    switch (choice) {
        case ItemNewGame:
            // New game chosen while running records a demo instead of starting level 1.
            if (menu.running) {
                new TGameScene(application, NextDemoLevelFileName(), DemoRecording, 0);
                return;
            }
            mode = MenuNewGame;
            DrawSplash();
            game.subLevelNumber = 1;
            return;
        case ItemLoadGame:
            // With the slot menu configured, load game opens the load screen; otherwise it loads
            // the level-end record at once, and nothing happens when LoadGame returns 0.
            if (config.slotMenu) {
                new TLoadScene(application);
                return;
            }
            if (LoadGame()) new TGameScene(application, LevelFileName(game.levelNumber, game.subLevelNumber), DemoNone, 0);
            return;
        case ItemDemo: new TGameScene(application, NextDemoLevelFileName(), DemoPlayback, 0); return;
        case ItemHelp: new THelpScene(application); return;
        case ItemTestLevel: new TTestScene(application, TestLevelFileName()); return;
        case ItemExit:
            // Exit posts a shutdown command to the application's window rather than leaving from
            // here.
            platform::Get().postMessage(platform::Message{application.window, platform::MsgCommand, CommandShutdown, 0});
            return;
        // 0 and MenuEscape (-1) fall here and change nothing.
        default: return;
    }
}
