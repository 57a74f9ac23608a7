#pragma once
// The title screen and the main menu over it: one scene in three modes.

#include <string>
#include <vector>

#include "game/SlotList.h"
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

// The help pages: the keys bound to every command and the fixed keys over
// the help picture; Escape goes back to the menu.
class THelpScene : public TScene {
public:
    explicit THelpScene(TApplication& application);
    int frame() override;

private:
    std::vector<std::string> lines;  // read once: the bindings do not change while it shows
    int32_t page = 0;
    int32_t pages = 1;
};

// The saved games to load: the level-end save (loaded as load game always
// has), the quicksave, the autosave and the numbered slots; Escape goes
// back to the menu.
class TLoadScene : public TScene {
public:
    explicit TLoadScene(TApplication& application);
    int frame() override;

private:
    std::vector<SlotEntry> entries;
    int32_t chosen = 0;
};

// The picture shown while a level is built; it leaves the cache empty.
void ShowWaitScreen();
