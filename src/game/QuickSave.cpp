/*
 * Handles the quick keys in play and in the menu, and starts a saved game. ReadQuickSlot and
 * LevelInPlay build shared slot contents. FollowQuickKeys and QuickLoadFromMenu leave them in
 * game.slotToLoad and game.slotLeft. StartSlotToLoad moves both out of game and passes them to a
 * new game scene built from the slot's level path.
 */
#include "game/QuickSave.h"

#include <memory>
#include <string>

#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/SavedGames.h"
#include "shell/Input.h"
#include "startup/Messages.h"

namespace {

// The latest quicksave, or none with the reason (logged too).
std::shared_ptr<SlotContents> ReadQuickSlot(std::string& refusal) {
    auto slot = std::make_shared<SlotContents>();
    std::string why;
    // refusal is written only on failure, with a prefix fit for the status line or the menu
    // notice.
    if (ReadSlotFile(SlotFilePath(QuickSlot), *slot, why)) return slot;
    refusal = "Not loaded: " + why;
    LogError("Quickload refused: %s", why.c_str());
    return nullptr;
}

// The level in play as a saved game held in memory.
std::shared_ptr<SlotContents> LevelInPlay() {
    auto slot = std::make_shared<SlotContents>();
    std::string why;
    // A failed save gives a null pointer, and its reason is dropped.
    return SaveSlotState(*slot, why) ? slot : nullptr;
}

}  // namespace

int32_t FollowQuickKeys() {
    if (CommandWentDown(Bound::QuickSave)) {
        std::string why;
        // Said first: the saved game goes on showing it, as this one does.
        SayInStatusLine(game.demoMode == DemoPlayback ? "No saving in a replay" : "Game saved");
        // In playback only the refusal shows and no file is written; a failed write replaces "Game
        // saved" with the reason.
        if (game.demoMode != DemoPlayback && !SaveSlotFile(SlotFilePath(QuickSlot), why)) SayInStatusLine("Not saved: " + why);
        return FrameStay;
    }
    // The quicksave key is checked first, so when both keys go down in one step the quickload is
    // not seen.
    if (!CommandWentDown(Bound::QuickLoad)) return -1;
    // Loading is refused in both recording and playback, while saving is refused only in playback.
    if (game.demoMode != DemoNone) {
        SayInStatusLine("No loading in a replay or recording");
        return FrameStay;
    }
    std::string refusal;
    game.slotToLoad = ReadQuickSlot(refusal);
    if (game.slotToLoad == nullptr) {
        SayInStatusLine(refusal);
        return FrameStay;
    }
    // The level in play is kept to go back to, and is null when it cannot be saved.
    game.slotLeft = LevelInPlay();
    return FrameLoadSlot;
}

bool QuickLoadFromMenu(TApplication& application) {
    if (!CommandWentDown(Bound::QuickLoad)) return false;
    game.slotToLoad = ReadQuickSlot(game.menuNotice);
    if (game.slotToLoad == nullptr) return false;
    game.slotLeft = nullptr;
    StartSlotToLoad(application);
    return true;
}

void StartSlotToLoad(TApplication& application) {
    // Moving out of game leaves both pointers empty, so a later frame does not start the same slot
    // again; the locals keep the contents alive while the scene is built with raw pointers to
    // them.
    const std::shared_ptr<SlotContents> slot = std::move(game.slotToLoad);
    const std::shared_ptr<SlotContents> left = std::move(game.slotLeft);
    game.levelNumber = slot->level;
    game.subLevelNumber = slot->subLevel;
    new TGameScene(application, SlotLevelPath(*slot), DemoNone, 0, slot.get(), left.get());
}
