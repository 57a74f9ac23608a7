/*
 * Runs the save screen in play. The first press of its key takes the level state at once and opens
 * a list of slots. While the screen is open, each frame reads one command word for the list, and
 * Enter writes the state taken at opening into the chosen slot. Closing resets the screen's state
 * to its defaults.
 */
#include "game/SaveScreen.h"

#include <string>

#include "game/GameFlow.h"
#include "game/SavedGames.h"
#include "game/SlotScreen.h"
#include "shell/Input.h"

namespace {

constexpr const char* Heading = "SAVE GAME";

void Open() {
    SaveScreenState& screen = game.saveScreen;
    auto level = std::make_shared<SlotContents>();
    std::string why;
    // When the level cannot be saved, the screen stays closed and only the reason shows.
    if (!SaveSlotState(*level, why)) {
        SayInStatusLine("Not saved: " + why);
        return;
    }
    screen = SaveScreenState{true, 0, SlotsToSave(), level};
    DrawSlotScreen(Heading, screen.entries, screen.chosen, true, screen.level.get());
}

void SaveChosen() {
    SaveScreenState& screen = game.saveScreen;
    const std::string& name = screen.entries[static_cast<size_t>(screen.chosen)].name;
    // The slot gets the state taken when the screen opened, not the level as it is now.
    WriteSlotFile(SlotFilePath(name), *screen.level);
    SayInStatusLine("Saved in slot " + name);
}

}  // namespace

int32_t FollowSaveScreen() {
    SaveScreenState& screen = game.saveScreen;
    if (!screen.open) {
        // -1 only while closed with the key not pressed; the opening press itself also ends the
        // frame.
        if (!CommandWentDown(Bound::SaveScreen)) return -1;
        if (game.demoMode == DemoPlayback)
            SayInStatusLine("No saving in a replay");
        else
            Open();
        return FrameStay;
    }
    const SlotKey key = FollowSlotKey(ReadMenuCommands(), screen.chosen, static_cast<int32_t>(screen.entries.size()));
    if (key == SlotKey::Moved) DrawSlotScreen(Heading, screen.entries, screen.chosen, true, screen.level.get());
    if (key == SlotKey::Take) SaveChosen();
    // Both Take and Back reset the state, dropping the stored level and the entries.
    if (key == SlotKey::Take || key == SlotKey::Back) screen = SaveScreenState{};
    return FrameStay;
}
