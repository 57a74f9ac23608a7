#pragma once
// The game flow's process-wide state: which level is played and how, the
// level's world, the start-of-level sequence, the pacing of the logic steps
// and the flags that end a level. The horizon shift and pitch live in the
// renderer's look; the player, the exit flag and the kills with the
// objects; the monster count with the world; the HUD switch and base
// palette with the shell.

#include <cstdint>
#include <memory>
#include <string>

#include "game/MapView.h"
#include "game/SaveScreen.h"
#include "game/SlotFile.h"
#include "game/StatusDisplay.h"
#include "objects/Placement.h"
#include "shell/FrameClock.h"
#include "shell/Stopwatch.h"

class DemoCommands;
class TStatusDisplay;
struct World;

constexpr int16_t AttemptLimit = 5;  // also the player's lives

enum DemoMode : int32_t { DemoNone = 0, DemoPlayback = 1, DemoRecording = 2 };

// What a frame tells its scene.
enum FrameResult : int32_t {
    FrameStay = 1,
    FrameLifeLost = 0,
    FrameToTitle = 2,
    FrameToMenu = 10,
    FrameLevelOver = 11,
    FrameLoadSlot = 12,  // the saved game in `GameFlowState::slotToLoad` is to be loaded
};

// Game states 1..4 count the first frames of a level (or of a new life),
// 5 shows the attempt prompt, 6 is play.
constexpr int32_t GameStateAttempt = 5;
constexpr int32_t GameStatePlay = 6;

// With smooth motion, what the last logic step leaves for the frames drawn
// until the next one: whether they are drawn at all, and the status and
// hurt overlay the step painted over its view.
struct BetweenSteps {
    bool drawn = false;
    StatusPaint paint;  // nothing when the status is hidden
    bool damage = false;
};

struct GameFlowState {
    int32_t levelNumber = 0;
    int32_t subLevelNumber = 0;
    int32_t demoMode = DemoNone;
    std::string levelFile;      // the played level's file, as the level start took it
    std::unique_ptr<DemoCommands> demo;
    std::unique_ptr<World> world;
    std::unique_ptr<TStatusDisplay> statusDisplay;
    Placement camera;
    int32_t gameState = 1;
    int16_t attempts = 1;
    int32_t lastLevel = 0;      // the level is the game's last
    int16_t levelFinished = 0;  // the summary or closing prompt is up
    int16_t exitRequested = 0;  // "EXIT?" was asked
    uint32_t skipCounter = 0;   // frames whose drawing is still skipped, 0..2
    uint32_t lastTick = 0;
    int32_t centringSpeed = 0;
    int32_t mapMode = 0;
    MapKeys map;
    int32_t tint = 0;           // the hurt tint palette is installed
    int32_t runMessage = 0;     // "Run mode" is showing
    TStopwatch levelClock;
    uint32_t levelTime = 0;
    char summary[256] = {};     // the level summary prompt's text
    uint32_t levelSteps = 0;    // logic steps played since the level started
    uint32_t totalSteps = 0;    // logic steps played in this run
    BetweenSteps between;
    FrameClock frameClock;      // when the next frame between steps is due
    // A saved game read for loading, and the level in play kept to go back
    // to should it not fit its level.
    std::shared_ptr<SlotContents> slotToLoad;
    std::shared_ptr<SlotContents> slotLeft;
    SaveScreenState saveScreen;
    bool autosaveDue = false;   // the level is saved as its attempt prompt first shows
    std::string menuNotice;     // why the menu's last load did not happen, until a key

    GameFlowState();
    ~GameFlowState();
    GameFlowState& operator=(GameFlowState&&);
    // Back to the start-of-run values; a world still held is released.
    void reset();
};

extern GameFlowState game;

// Every part of the game flow's state back to its start-of-run values:
// this state, the status display's prompt, the menu, the demo number and
// the save record.
void ResetGameFlow();

// The live view size becomes `size`, kept within 8..32.
void SetViewSize(int32_t size);

// A level start's copy of the "Win" setting: a stored size below 8 stays
// until the first change; only what no view can have (below 1, above the
// whole screen) is bounded.
void SetStoredViewSize(int32_t size);

// The bigger and smaller bits of the word: each changes the live view size
// by one, clears the screen and keeps the "Win" setting in step.
void ChangeViewSize(uint32_t word);

// The palette "GAMEP1" becomes the base palette and the pixel table of the
// current light tables.
void TakeLevelPalette();

// Frees every resource the library has loaded (the fonts forget their
// pictures until the next font selection).
void ReleaseCache();

// Looks up (positive) or down (negative) by `amount` pixels of horizon.
void LookBy(int32_t amount);
