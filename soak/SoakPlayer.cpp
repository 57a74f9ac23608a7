#include "SoakPlayer.h"

#include <array>

#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/Menu.h"
#include "game/MenuScene.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourcesState.h"
#include "shell/Application.h"
#include "shell/ShellState.h"

namespace {

// A pass whose frame moved no time (menus, prompts) takes one refresh.
constexpr uint32_t RefreshMs = 16;

// The keys a random press picks from.
constexpr std::array<int, 19> PressedKeys = {
    vk::Return, vk::Escape, vk::Up,  vk::Down, vk::Left,     vk::Right,     vk::Control,
    'P',        '1',        '2',     '3',      '4',          '5',           vk::PageUp,
    vk::PageDown, vk::Home, vk::Backspace, vk::Add, vk::Subtract};

// The keys a random hold picks from.
constexpr std::array<int, 3> HeldKeys = {vk::Up, vk::Left, vk::Right};

// The menu items a trip from the menu goes to (never the exit).
constexpr std::array<int32_t, 5> TripItems = {ItemNewGame, ItemLoadGame, ItemDemo, ItemHelp, ItemTestLevel};

// The game allocator's live blocks outside the library's cache: a level
// empties the cache as it starts and as it ends, so only the rest must come
// back. Each loaded entry holds one block.
int32_t HeldBlocks() {
    int32_t blocks = resources.liveBlocks;
    const ResourceLibrary* library = resources.resourceLibrary;
    if (library == nullptr) return blocks;
    for (int32_t i = 0; i < library->count(); ++i) {
        const ResourceEntry& entry = library->entry(i);
        if ((entry.flags & EntryLoaded) != 0 && entry.address != nullptr) --blocks;
    }
    return blocks;
}

}  // namespace

void SoakPlayer::idle(platform::HeadlessPlatform& machine) {
    const bool frameRan = quiet_;
    quiet_ = true;
    if (frameRan && machine.timeMs() == lastClock_) machine.advance(RefreshMs);
    lastClock_ = machine.timeMs();
    watch();
    if (ending_) return;
    if (timeUp() || !failure_.empty()) {
        end(machine);
        return;
    }
    next(machine, frameRan);
}

void SoakPlayer::restart() {
    actions_.clear();
    scene_ = nullptr;
    inLevel_ = false;
    seenSteps_ = 0;
    lastClock_ = 0;
    waitUntil_ = 0;
    quiet_ = true;
    ending_ = false;
}

void SoakPlayer::watch() {
    figures_.steps += game.totalSteps - seenSteps_;
    seenSteps_ = game.totalSteps;
    watchScene();
    watchLevel();
    lastBlocks_ = HeldBlocks();
}

void SoakPlayer::watchScene() {
    const TScene* scene = shell.currentScene;
    if (scene == scene_ || scene == nullptr) return;
    scene_ = scene;
    ++figures_.scenes;
    if (const auto* menuScene = dynamic_cast<const TMenuScene*>(scene))
        ++(menuScene->mode == MenuTitle ? figures_.titles : figures_.menus);
    else if (dynamic_cast<const THelpScene*>(scene) != nullptr) ++figures_.helps;
    else if (dynamic_cast<const TTestScene*>(scene) != nullptr) ++figures_.tests;
    else if (dynamic_cast<const TGameScene*>(scene) != nullptr && game.demoMode == DemoPlayback) ++figures_.demos;
}

// A level starts when the game's world appears and is over when it goes;
// the live blocks outside the cache then are those of the last pass
// before it started.
void SoakPlayer::watchLevel() {
    const bool inLevel = game.world != nullptr;
    if (inLevel == inLevel_) return;
    inLevel_ = inLevel;
    if (inLevel) {
        ++figures_.levels;
        blocksBefore_ = lastBlocks_;
        return;
    }
    const int32_t blocks = HeldBlocks();
    if (blocks == blocksBefore_) return;
    failure_ = "live blocks " + std::to_string(blocks) + " after level " +
               std::to_string(game.levelNumber) + ", " + std::to_string(blocksBefore_) + " before it";
}

// The game ends as with F12.
void SoakPlayer::end(platform::HeadlessPlatform& machine) {
    ending_ = true;
    machine.postMessage(platform::Message{shell.window, platform::MsgCommand, CommandShutdown, 0});
}

// Plays the next action once the last wait is over; a key changes only
// after a frame has seen the last change.
void SoakPlayer::next(platform::HeadlessPlatform& machine, bool frameRan) {
    if (static_cast<int32_t>(machine.timeMs() - waitUntil_) < 0) return;
    if (actions_.empty()) plan();
    const Action action = actions_.front();
    if (action.key == 0) {
        actions_.pop_front();
        waitUntil_ = machine.timeMs() + action.ms;
        return;
    }
    if (!frameRan) return;
    actions_.pop_front();
    if (action.down) machine.press(action.key);
    else machine.release(action.key);
    quiet_ = false;
}

// In the menus a trip often comes next, elsewhere now and then one back.
void SoakPlayer::plan() {
    const bool inMenu = dynamic_cast<const TMenuScene*>(shell.currentScene) != nullptr;
    if (between(0, 99) < (inMenu ? 40u : 3u)) planTrip();
    else planRandom();
}

void SoakPlayer::planRandom() {
    const uint32_t pick = between(0, 99);
    if (pick < 55) press(PressedKeys[between(0, PressedKeys.size() - 1)]);
    else if (pick < 75) hold(HeldKeys[between(0, HeldKeys.size() - 1)], between(100, 2000));
    else wait(between(100, 3000));
}

// From the title into the menu, from the menu down to an item and into
// it; from anywhere else out with Escape and a yes.
void SoakPlayer::planTrip() {
    const auto* menuScene = dynamic_cast<const TMenuScene*>(shell.currentScene);
    if (menuScene == nullptr) {
        press(vk::Escape);
        wait(300);
        press(vk::Return);
        wait(1000);
        return;
    }
    int32_t selection = menu.selection;
    if (menuScene->mode == MenuTitle) {
        press(vk::Return);
        wait(300);
        selection = 0;
    }
    const int32_t target = TripItems[between(0, TripItems.size() - 1)] - 1;
    for (int32_t i = (target - selection + MenuItems) % MenuItems; i > 0; --i) press(vk::Down);
    press(vk::Return);
    wait(between(500, 3000));
}

void SoakPlayer::press(int key) {
    actions_.push_back(Action{key, true, 0});
    actions_.push_back(Action{key, false, 0});
}

void SoakPlayer::hold(int key, uint32_t ms) {
    actions_.push_back(Action{key, true, 0});
    wait(ms);
    actions_.push_back(Action{key, false, 0});
}

void SoakPlayer::wait(uint32_t ms) { actions_.push_back(Action{0, false, ms}); }

uint32_t SoakPlayer::between(uint32_t low, uint32_t high) {
    return std::uniform_int_distribution<uint32_t>(low, high)(random_);
}
