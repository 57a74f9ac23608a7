#include "game/GameScene.h"

#include "audio/CdMusic.h"
#include "game/GameFlow.h"
#include "game/LevelNames.h"
#include "game/MenuScene.h"
#include "game/SaveGame.h"
#include "game/QuickSave.h"
#include "game/SavedGames.h"
#include "game/StatusDisplay.h"
#include "objects/ObjectsState.h"
#include "shell/Display.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Messages.h"
#include "startup/Config.h"

namespace {

// After a saved game that did not fit its level: the level left, as it
// was; false when there is none.
bool GoBackTo(const SlotContents* left) {
    if (left == nullptr) return false;
    FinishLevel();
    game.levelNumber = left->level;
    game.subLevelNumber = left->subLevel;
    BeginLevel(SlotLevelPath(*left), DemoNone, 0);
    if (!ContinueSlot(*left)) return false;
    if (game.statusDisplay != nullptr) game.statusDisplay->setMessage("Not loaded: the saved game does not fit");
    return true;
}

// A played level takes the save of the level before, and is saved in a
// slot of its own once its first picture is up.
void StartPlayedLevel() {
    if (game.levelNumber > 1) LoadGame();
    game.autosaveDue = true;
}

}  // namespace

TGameScene::TGameScene(TApplication& application, const std::string& levelFile, int32_t demoMode, int32_t loadFlag,
                       const SlotContents* slot, const SlotContents* left)
    : TScene(application) {
    BeginLevel(levelFile, demoMode, loadFlag);
    DisplayPalette(shell.brightness, shell.basePalette);
    FlushInput();
    if (slot != nullptr)
        refused_ = !ContinueSlot(*slot) && !GoBackTo(left);
    else if (demoMode == DemoNone)
        StartPlayedLevel();
    if (refused_) game.menuNotice = "Not loaded: the saved game does not fit";
    if (game.levelNumber == config.maxLevel) game.lastLevel = 1;
    openCd();
    playMusic(game.levelNumber);
}

TGameScene::~TGameScene() noexcept(false) {
    closeCd();
    FlushInput();
    FinishLevel();
}

int TGameScene::frame() {
    if (refused_) {
        new TMenuScene(application, MenuActive);
        return 0;
    }
    switch (GameFrame()) {
        case FrameLoadSlot: StartSlotToLoad(application); return 0;
        case FrameLevelOver:
            // A demo's level number is the demo's: its summary answered
            // leads to the menu, never on to a level or over the save.
            if (objects.exitReached && game.levelNumber < config.maxLevel && game.demoMode == DemoNone) {
                ++game.levelNumber;
                SaveGame(game.levelNumber, game.subLevelNumber);
                new TLevelChangeScene(application);
            } else {
                new TMenuScene(application, MenuActive);
            }
            return 0;
        case FrameToMenu: new TMenuScene(application, MenuActive); return 0;
        case FrameToTitle: new TMenuScene(application, MenuTitle); return 0;
        default: return status.promptState == PromptWaiting || game.saveScreen.open ? SceneWaitsForInput : 0;
    }
}

int TLevelChangeScene::frame() {
    new TGameScene(application, LevelFileName(game.levelNumber, game.subLevelNumber), DemoNone, 0);
    return 0;
}

TTestScene::TTestScene(TApplication& application, const std::string& levelFile) : TScene(application) {
    BeginLevel(levelFile, DemoNone, 0);
    DisplayPalette(shell.brightness, shell.basePalette);
    FlushInput();
}

TTestScene::~TTestScene() noexcept(false) {
    FlushInput();
    FinishLevel();
}

int TTestScene::frame() {
    if (TestFrame() == FrameToMenu) new TMenuScene(application, MenuActive);
    return 0;
}
