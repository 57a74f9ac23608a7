#pragma once
// The title screen and the main menu over it: one scene in three modes.

#include "shell/Scene.h"
#include "shell/Stopwatch.h"

enum MenuMode : int32_t { MenuTitle = 0, MenuActive = 1, MenuNewGame = 2 };

class TMenuScene : public TScene {
public:
    TMenuScene(TApplication& application, int32_t mode);
    ~TMenuScene() noexcept(false) override;
    int frame() override;

    int32_t mode;
    TStopwatch idleClock;

private:
    void titleFrame();
    void menuFrame();
};

// The help picture; Escape goes back to the menu.
class THelpScene : public TScene {
public:
    explicit THelpScene(TApplication& application);
    int frame() override;
};

// The picture shown while a level is built; it leaves the cache empty.
void ShowWaitScreen();
