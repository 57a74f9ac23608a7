#pragma once
// Runs the game's message loop on the headless machine with a script: the
// script is called on every idle pass and plays the player's part.

#include <functional>
#include <string>

#include "shell/Scene.h"
#include "support/TestSupport.h"

namespace zttest {

// A scene that counts its frames and notes its destruction.
class CountingScene : public TScene {
public:
    using TScene::TScene;
    ~CountingScene() override;
    int frame() override;

    static int frames;
    static bool destroyed;
    static bool displayLiveAtDestruction;  // the display still existed then
};

// A program folder with an installed settings file, on the headless machine.
class GameFolder {
public:
    // Writes data/Zt.ini with the given text (nothing when empty), a small
    // library with the title screen's pictures, and points the machine's
    // program path into the folder.
    GameFolder(platform::HeadlessPlatform& machine, const std::string& settings);
    std::filesystem::path folder() const { return dir.path() / "Games"; }
    std::string settings() const;
    std::string log() const;

private:
    TempDir dir;
};

// Sets the machine's idle script: pass counts from 1.
void Script(platform::HeadlessPlatform& machine, std::function<void(int pass)> step);

}  // namespace zttest
