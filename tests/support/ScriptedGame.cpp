/*
 * Supports scripted runs on the headless machine. GameFolder resets CountingScene's static
 * counters, writes a small library and optional settings, and points the program path into the
 * folder. Script installs an idle callback that numbers its calls. CountingScene's statics are
 * shared by all instances: frames counts every instance's frames, and the flags describe the last
 * destruction.
 */
#include "support/ScriptedGame.h"

#include <memory>

#include "game/Menu.h"
#include "resources/StoredResources.h"
#include "shell/Display.h"

namespace zttest {

int CountingScene::frames = 0;
bool CountingScene::destroyed = false;
bool CountingScene::displayLiveAtDestruction = false;

CountingScene::~CountingScene() {
    destroyed = true;
    // Records whether the display still had surfaces at the moment the scene was destroyed.
    displayLiveAtDestruction = display.surfaces;
}

int CountingScene::frame() {
    ++frames;
    DisplayClear(0);
    DisplayLock();
    DisplayUnlock();
    return 0;
}

namespace {

// The least the game start needs: the level palette and the title picture.
void WriteTitleLibrary(const std::filesystem::path& data) {
    const Bytes splash = StoredSpriteBytes(4, 4, 0, std::vector<uint16_t>(16, 0x1234));
    const Bytes library = LibraryFileBytes({{"GAMEP1", Bytes(768, 0x40)}, {SplashPictureName, splash}});
    // The same bytes are written to both Zt.dat and Zt-1.dat.
    for (const char* name : {"Zt.dat", "Zt-1.dat"}) WriteFile(data / name, std::string(library.begin(), library.end()));
}

}  // namespace

GameFolder::GameFolder(platform::HeadlessPlatform& machine, const std::string& settings) {
    CountingScene::frames = 0;
    CountingScene::destroyed = false;
    CountingScene::displayLiveAtDestruction = false;
    std::filesystem::create_directories(folder() / "data");
    WriteTitleLibrary(folder() / "data");
    if (!settings.empty()) WriteFile(folder() / "data" / "Zt.ini", settings);
    machine.programPathValue = (folder() / "Zt").string();
}

std::string GameFolder::settings() const { return ReadFile(folder() / "data" / "Zt.ini"); }

std::string GameFolder::log() const { return ReadFile(folder() / "ERROR" / "ERROR.TXT"); }

void Script(platform::HeadlessPlatform& machine, std::function<void(int pass)> step) {
    auto pass = std::make_shared<int>(0);
    // The counter lives in a shared_ptr so that every copy of the callback increments one count.
    // The first call gets 1.
    machine.setIdle([pass, step](platform::HeadlessPlatform&) { step(++*pass); });
}

}  // namespace zttest
