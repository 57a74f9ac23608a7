// One frame of play: the prompt, the pacing of the logic steps, the
// scheduled actions, the view and what is drawn over it, the start-of-level
// sequence, the demo words, the end of a life or of the level, and the
// commands for the player, the look and the view size.

#include <cstdio>
#include <string>

#include "game/DemoCommands.h"
#include "game/FramePacing.h"
#include "game/FrameSteps.h"
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/InBetweenFrame.h"
#include "game/QuickSave.h"
#include "game/SaveScreen.h"
#include "game/SavedGames.h"
#include "game/StatusDisplay.h"
#include "game/StepRecording.h"
#include "graphics/PixelFormat.h"
#include "objects/ActionList.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/Weapon.h"
#include "platform/Platform.h"
#include "render/Interpolation.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "shell/Commands.h"
#include "shell/Display.h"
#include "shell/FrameFigures.h"
#include "shell/Input.h"
#include "shell/ShellState.h"
#include "startup/Config.h"
#include "startup/Messages.h"
#include "world/Angles.h"
#include "world/World.h"

namespace {

constexpr int16_t AttemptPrompts = 10;
constexpr int MessageAttempt1 = 27;
constexpr const char* OutOfLives = "Out of lives\n";

// The hurt tint while the player is being hurt, the base palette after.
void TintForHurt() {
    if (objects.player != nullptr && objects.player->takeHurt()) {
        uint8_t tinted[768];
        FlashPalette(shell.basePalette, tinted);
        DisplayPalette(shell.brightness, tinted);
        game.tint = 1;
    } else if (game.tint) {
        game.tint = 0;
        DisplayPalette(shell.brightness, shell.basePalette);
    }
}

void DrawView() {
    if (game.gameState == GameStateAttempt) {
        FinishView(*game.world, 0);
        return;
    }
    TintForHurt();
    DrawTimedView();
}

// The weapon drawn over the frame's view, if any.
Weapon* WeaponShown(uint32_t word) {
    const Player* player = objects.player;
    if (player == nullptr || !Drawn() || !shell.hudVisible || (word & cmd::Map)) return nullptr;
    const int16_t slot = player->currentSlot;
    return slot >= 0 && slot < WeaponSlots ? player->weapons[slot] : nullptr;
}

// The map command: while it is given Escape does not ask to leave and the
// view is not drawn; `leave` ends the map view when it stops. True while
// it is given.
bool FollowMapCommand(uint32_t& word, void (*leave)(World&)) {
    if (word & cmd::Map) {
        game.world->mapViewFlag = 1;
        word &= ~cmd::Exit;
        game.mapMode = 1;
        return true;
    }
    if (game.mapMode) leave(*game.world);
    game.mapMode = 0;
    return false;
}

// The camera the step's view was prepared from.
Placement StepCamera() {
    const ViewRecord& record = render.viewRecord;
    Placement camera;
    camera.x = record.cameraX;
    camera.z = record.cameraZ;
    camera.heading = record.heading;
    return camera;
}

void DrawMapOrStatus(uint32_t& word) {
    if (FollowMapCommand(word, LeaveMapView)) {
        if (config.automap && Drawn()) DrawMapView(StepCamera(), render.viewRecord.viewSize);
        return;
    }
    if (Drawn() && shell.hudVisible && game.statusDisplay != nullptr) game.statusDisplay->drawStatus(render.viewRecord.viewSize);
}

// The hurt overlay is drawn once, on the next drawn frame.
bool TakeHurtOverlay() {
    if (!Drawn() || game.statusDisplay == nullptr || !game.statusDisplay->hurtFlag) return false;
    game.statusDisplay->hurtFlag = 0;
    return true;
}

// Without the map the map command freezes the picture: from its second
// step on, nothing is drawn over the last frame, not even a clear.
bool FrozenByMap(uint32_t word) { return !config.automap && (word & cmd::Map) && game.world->mapViewFlag != 0; }

// The step's view and everything drawn over it.
void DrawStep(uint32_t& word) {
    const bool locked = Drawn() || game.gameState == GameStateAttempt;
    if (Drawn() && !FrozenByMap(word)) DisplayClear(0);
    if (locked) DisplayLock();
    DrawView();
    if (Weapon* weapon = WeaponShown(word)) weapon->drawOverlay();
    DrawMapOrStatus(word);
    if (locked) DisplayUnlock();
    if (TakeHurtOverlay()) DisplayDamageOverlay(StandardColours.red, 2);
}

// With smooth motion a drawn step of play draws nothing itself: the frames
// drawn until the next step do, from what it leaves them. They draw the
// map too; without it the map command freezes the step's picture.
bool DrawnBetweenSteps(uint32_t word) {
    return config.smooth && Drawn() && game.gameState == GameStatePlay &&
           (config.automap || (game.world->mapViewFlag == 0 && !(word & cmd::Map)));
}

// Everything the step's drawing decides, without drawing; the weapon as it
// would have drawn it.
WeaponPose LeaveToFramesBetween(uint32_t& word) {
    TintForHurt();
    FinishView(*game.world, 1);
    const bool map = FollowMapCommand(word, EndMapView);
    BetweenSteps& between = game.between;
    const bool status = shell.hudVisible && game.statusDisplay != nullptr && !map;
    between.paint = status ? game.statusDisplay->prepareStatus() : StatusPaint{};
    between.damage = TakeHurtOverlay();
    Weapon* weapon = WeaponShown(word);
    return weapon != nullptr ? weapon->overlayPose() : WeaponPose{};
}

// The logic step, the view and everything drawn over it.
void RunAndDraw(uint32_t& word) {
    const FrameTimes times = StepAndPrepareView();
    ++game.levelSteps;
    ++game.totalSteps;
    FrameFigures.actions = times.actions;
    FrameFigures.viewPreparation = times.viewPreparation;
    game.between.drawn = DrawnBetweenSteps(word);
    WeaponPose weapon;
    if (game.between.drawn)
        weapon = LeaveToFramesBetween(word);
    else
        DrawStep(word);
    if (config.smooth) RecordStep(weapon);
}

void AdvanceGameState() {
    if (game.gameState == GameStateAttempt) {
        game.gameState = GameStatePlay;
        if (game.demoMode != DemoNone) return;
        if (game.attempts >= 1 && game.attempts <= AttemptPrompts) ShowPrompt(MessageText(MessageAttempt1 - 1 + game.attempts));
        ++game.attempts;
    } else if (game.gameState < GameStatePlay) {
        render.look.centre();
        ++game.gameState;
    }
}

// The level's time and kills; with the status's extras on, a game that
// ended for want of lives says so first.
void ShowSummary(bool outOfLives) {
    const std::string format = std::string(outOfLives && config.hud ? OutOfLives : "") + MessageText(24);
    std::snprintf(game.summary, sizeof game.summary, format.c_str(), static_cast<long>(game.levelTime / 1000u / 60u),
                  objects.killCount, worldState.monsterTotal);
    ShowPrompt(game.summary);
}

// The player's life: a lost life restarts the level's opening frames, the
// last one or the exit ends the level; -1 to go on, else the frame's result.
int32_t CheckLife() {
    const int16_t life = objects.player != nullptr ? objects.player->lifeCheck() : int16_t{LifePlaying};
    if (life == LifePlaying) return -1;
    game.gameState = 1;
    if (game.statusDisplay != nullptr) game.statusDisplay->setMessage(" ");
    if ((life == LifeNoLivesLeft && game.attempts > AttemptLimit) || life == LifeLevelFinished) {
        game.levelClock.stop();
        if (game.lastLevel && game.attempts <= AttemptLimit)
            ShowPrompt(MessageText(25));
        else
            ShowSummary(life == LifeNoLivesLeft);
        game.levelFinished = 1;
        return FrameStay;
    }
    return life == LifeNoLivesLeft ? FrameLifeLost : -1;
}

void Centre() {
    if (game.centringSpeed == 0) return;
    ViewLook& look = render.look;
    look.horizonShift = static_cast<int16_t>(look.horizonShift + game.centringSpeed);
    if ((look.horizonShift > 0 && game.centringSpeed > 0) || (look.horizonShift < 0 && game.centringSpeed < 0)) {
        game.centringSpeed = 0;
        look.centre();
    }
}

void RunMessage(uint32_t word) {
    if (game.statusDisplay == nullptr) return;
    if (input.runLock == 1 && !game.runMessage) {
        game.statusDisplay->setMessage(MessageText(37));
        game.runMessage = 1;
    } else if (!(word & cmd::Run) && game.runMessage) {
        game.statusDisplay->setMessage(MessageText(38));
        game.runMessage = 0;
    }
}

// The word for the player (with the mouse's amounts), the look, the view
// size and the exit key. The
// player consumes what it takes: while it is dying, riding a teleport or
// past the exit, nothing of the word is left for the rest.
void ApplyCommands(uint32_t& word, MouseAmounts mouse) {
    Player* player = objects.player;
    if (word & cmd::Weapon) {
        if (player != nullptr) player->selectWeapon(static_cast<int16_t>(word & 0xF));
        return;
    }
    if (player != nullptr) {
        player->placement.pitch = NormaliseAngle(render.look.pitch >> 1);
        if (word & cmd::MouseMovement) {
            player->mouseTurn = mouse.turn;
            player->mouseMove = mouse.move;
        }
        player->interact(word, nullptr);
    }
    const int32_t lookStep = render.look.lookStep;
    if (word & cmd::LookDown) LookBy(-lookStep);
    if (word & cmd::LookUp) LookBy(lookStep);
    if (word & cmd::CentreView) {
        if (render.look.horizonShift > 0) game.centringSpeed = -lookStep;
        if (render.look.horizonShift < 0) game.centringSpeed = lookStep;
    }
    ChangeViewSize(word);
    // A replay does not ask: whoever watches it leaves with any key.
    if ((word & cmd::Exit) && game.demoMode != DemoPlayback) {
        game.exitRequested = 1;
        ShowPrompt(MessageText(39));
    }
}

// A played demo replaces the word, a recorded one keeps it; -1 to go on.
// Every step that runs is recorded, the one that asks to leave too: should
// the player stay, the replay still runs step for step with the play.
int32_t PlayOrRecord(uint32_t& word, MouseAmounts& mouse) {
    if (game.demoMode == DemoPlayback && !(word & cmd::Exit)) {
        word = game.demo->next();
        mouse = game.demo->lastAmounts();
    }
    if (word == DemoEndCommand) return FrameToTitle;
    if (!(word & cmd::MouseMovement)) mouse = {};
    if (game.demoMode == DemoRecording && game.demo->append(word, mouse) != 0) return FrameToMenu;
    return -1;
}

// After the step: the game state, the demo word, the end of a life or of
// the level, the look and the commands.
int32_t AfterStep(uint32_t& word, MouseAmounts mouse) {
    AdvanceGameState();
    if (const int32_t result = PlayOrRecord(word, mouse); result >= 0) return result;
    game.levelTime = game.levelClock.elapsed();
    if (const int32_t result = CheckLife(); result >= 0) return result;
    Centre();
    RunMessage(word);
    if (word != 0) ApplyCommands(word, mouse);
    return FrameStay;
}

// The level as its first prompt (the attempt's) stops it, with the step's
// picture up.
void Autosave() {
    game.autosaveDue = false;
    std::string why;
    if (!SaveSlotFile(SlotFilePath(AutoSlot), why)) LogError("Autosave: %s", why.c_str());
}

}  // namespace

int32_t GameFrame() {
    SteerByMouse(game.gameState == GameStatePlay && status.promptState == PromptNone && !game.levelFinished &&
                 game.demoMode != DemoPlayback && !game.saveScreen.open);
    // A prompt waiting is saved with the level.
    if (const int32_t saving = FollowSaveScreen(); saving >= 0) return saving;
    if (const int32_t quick = FollowQuickKeys(); quick >= 0) return quick;
    int32_t answer = 0;
    if (status.promptState != PromptNone) {
        answer = PollPrompt();
        if (answer == 0) return FrameStay;
    }
    if (game.levelFinished) return FrameLevelOver;
    if (game.exitRequested && answer != 0) {
        if (answer == 1) return FrameToMenu;
        game.exitRequested = 0;  // declined: a later Enter does not leave
    }
    // The keys and the mouse are read once the step's tick has come: what
    // came in during the wait counts in this step.
    PaceFrame();
    platform::Get().pumpInput();
    const bool anyKey = game.demoMode == DemoPlayback && AnyKeyPressed();
    uint32_t word = ReadCommands();
    const MouseAmounts mouse = TakeMouseAmounts();
    if (game.demoMode == DemoPlayback && (anyKey || word != 0)) return FrameToMenu;
    FollowMapKeys(word);
    if (word & cmd::Pause) ShowPrompt(MessageText(26));
    RunAndDraw(word);
    const int32_t result = AfterStep(word, mouse);
    // A prompt stops the game on the step's own picture.
    if (result == FrameStay && game.between.drawn && status.promptState != PromptNone) DrawInBetweenFrame(FractionOne);
    if (game.autosaveDue && status.promptState == PromptWaiting) Autosave();
    return result;
}
