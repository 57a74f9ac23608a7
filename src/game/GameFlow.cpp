/*
 * Defines the single game flow state and the operations on it that several scenes use. reset
 * releases the world and then move-assigns a fresh state, and ResetGameFlow extends that to the
 * status, the menu, the demo number and the save record.
 */
#include "game/GameFlow.h"

#include <algorithm>
#include <cstring>

#include "game/DemoCommands.h"
#include "game/LevelNames.h"
#include "game/Menu.h"
#include "game/SaveGame.h"
#include "game/StatusDisplay.h"
#include "graphics/Font.h"
#include "render/RenderState.h"
#include "resources/ResourceGetters.h"
#include "shell/ShellState.h"
#include "world/LightTables.h"
#include "render/ViewRecord.h"
#include "shell/Commands.h"
#include "shell/Display.h"
#include "startup/Config.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourcesState.h"
#include "world/World.h"

GameFlowState game;

// Since reset builds a new state, the level clock is reset again on each reset.
GameFlowState::GameFlowState() { levelClock.reset(); }

GameFlowState::~GameFlowState() = default;

GameFlowState& GameFlowState::operator=(GameFlowState&&) = default;

void GameFlowState::reset() {
    // The world's resources are released before the assignment drops the pointer holding it.
    if (world != nullptr) ReleaseWorld(*world);
    *this = GameFlowState{};
}

void ResetGameFlow() {
    game.reset();
    status.reset();
    menu.reset();
    demoNumber.reset();
    saveRecord = SaveRecord{};
}

void SetViewSize(int32_t size) {
    // A request above FullViewSize gives FullViewSize; one below MinimumViewSize gives
    // MinimumViewSize.
    render.viewRecord.viewSize = static_cast<int16_t>(std::clamp<int32_t>(size, MinimumViewSize, FullViewSize));
}

void SetStoredViewSize(int32_t size) {
    render.viewRecord.viewSize = static_cast<int16_t>(std::clamp<int32_t>(size, 1, FullViewSize));
}

namespace {

void StepViewSize(int32_t by) {
    DisplayClear(0);
    SetViewSize(render.viewRecord.viewSize + by);
    // The setting takes the clamped size, so stepping past a bound stores the bound.
    config.viewSize = render.viewRecord.viewSize;
}

}  // namespace

void ChangeViewSize(uint32_t word) {
    // Both bits in one word apply in turn; at the full size the up step is clamped away and the
    // down step leaves the size one smaller.
    if (word & cmd::Bigger) StepViewSize(1);
    if (word & cmd::Smaller) StepViewSize(-1);
}

void LookBy(int32_t amount) { render.look.look(amount); }

void TakeLevelPalette() {
    std::memcpy(shell.basePalette, getPalette("GAMEP1"), sizeof shell.basePalette);
    // Without current light tables only the base palette changes.
    if (light.current != nullptr) BuildPixelTable(*light.current, shell.basePalette);
}

void ReleaseCache() {
    // With no library nothing is freed, but the fonts still forget their pictures.
    if (resources.resourceLibrary != nullptr) resources.resourceLibrary->releaseAll();
    // The fonts' pictures went with the cache; the next selection loads them.
    ForgetFontPictures();
}
