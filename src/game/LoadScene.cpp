/*
 * The load screen lists the saved games from SlotsToLoad, draws them once on entry and redraws
 * only when the choice moves. Taking an entry either loads the level-end record through LoadGame
 * and starts its level from the file, or hands a copy of the slot to StartSlotToLoad with no level
 * to fall back to.
 */
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/LevelNames.h"
#include "game/MenuScene.h"
#include "game/QuickSave.h"
#include "game/SaveGame.h"
#include "game/SlotScreen.h"
#include "shell/Input.h"

namespace {

constexpr const char* Heading = "LOAD GAME";

}  // namespace

// entries is filled in the initializer list, so the first draw already has them; the flush drops
// input queued before the screen opened.
TLoadScene::TLoadScene(TApplication& application) : TScene(application), entries(SlotsToLoad()) {
    DrawSlotScreen(Heading, entries, chosen, false);
    FlushInput();
}

// The level-end save starts its level as load game always has; a slot
// goes on from its state. An empty entry takes nothing.
int TLoadScene::frame() {
    const SlotKey key = FollowSlotKey(ReadMenuCommands(), chosen, static_cast<int32_t>(entries.size()));
    if (key == SlotKey::Moved) DrawSlotScreen(Heading, entries, chosen, false);
    if (key == SlotKey::Back) {
        new TMenuScene(application, MenuActive);
        return 0;
    }
    if (key != SlotKey::Take) return SceneWaitsForInput;
    const SlotEntry& entry = entries[static_cast<size_t>(chosen)];
    if (!entry.present) return SceneWaitsForInput;
    // An entry with an empty name goes through LoadGame; when that returns 0 no scene starts, but
    // the frame still returns 0.
    if (entry.name.empty()) {
        if (LoadGame()) new TGameScene(application, LevelFileName(game.levelNumber, game.subLevelNumber), DemoNone, 0);
        return 0;
    }
    // The slot is copied into a shared object of its own rather than pointed at inside entries;
    // slotLeft is cleared because from the menu there is no level in play to go back to.
    game.slotToLoad = std::make_shared<SlotContents>(entry.contents);
    game.slotLeft = nullptr;
    StartSlotToLoad(application);
    return 0;
}
