#include "main/headless/DemoRunner.h"

#include <chrono>

#include "game/DemoCommands.h"
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/LevelNames.h"
#include "game/SavedGames.h"
#include "game/StatusDisplay.h"
#include "main/headless/HeadlessGame.h"
#include "main/headless/PlayTrace.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/ShellState.h"
#include "startup/Messages.h"

namespace {

using Clock = std::chrono::steady_clock;

// Three ticks a pass: the pacing then leaves two steps of three undrawn.
constexpr uint32_t SkippingMs = 3 * 55;

// The replay is over at the end command, and also when a prompt waits (the
// summary at the way out): the game then waits for a key, which would end
// the demo, and no replay ever presses one.
bool ReplayIsOver() {
    const DemoCommands* demo = game.demo.get();
    return demo == nullptr || demo->position >= DemoCommandCount || demo->commands[demo->position] == DemoEndCommand ||
           status.promptState == PromptWaiting;
}

class DemoWatch {
public:
    DemoWatch(const DemoRunOptions& options, DemoRunResult& result) : options_(options), result_(result) {}

    void idle(platform::HeadlessPlatform& machine) {
        if (ended_) return;
        if (!started_) {
            start(machine);
            return;
        }
        // Frames between steps pace themselves on the virtual clock.
        if (!options_.drawEveryStep && options_.fps == 0) machine.advance(SkippingMs);
        if (game.world != nullptr) {
            keepStep();
            result_.hash = GameStateHash();
            result_.frames = machine.flips - flipsAtStart_;
        }
        if (game.world != nullptr && !ReplayIsOver()) return;
        result_.seconds = std::chrono::duration<double>(Clock::now() - startTime_).count();
        ended_ = true;
        machine.postMessage(platform::Message{shell.window, platform::MsgCommand, CommandShutdown, 0});
    }

private:
    // The step's trace line, and the saved game when its step has come.
    void keepStep() {
        if (game.levelSteps == result_.steps && !result_.trace.empty()) return;
        result_.steps = game.levelSteps;
        if (options_.trace) result_.trace.push_back(TraceLine() + (options_.watch ? options_.watch() : ""));
        std::string why;
        if (!options_.slot.empty() && game.levelSteps == options_.saveAt &&
            !SaveSlotFile(SlotFilePath(options_.slot), why))
            ThrowText("The game could not be saved: %s", why.c_str());
    }

    void start(platform::HeadlessPlatform& machine) {
        started_ = true;
        demoNumber.number = options_.demo;
        game.levelNumber = options_.demo;
        if (!options_.load.empty()) {
            SlotContents slot;
            std::string why;
            if (!ReadSlotFile(SlotFilePath(options_.load), slot, why)) ThrowText("Not loaded: %s", why.c_str());
            game.levelNumber = slot.level;
            new TGameScene(*shell.application, SlotLevelPath(slot), DemoPlayback, 0, &slot);
        } else {
            new TGameScene(*shell.application, DemoLevelFileName(), DemoPlayback, 0);
        }
        flipsAtStart_ = machine.flips;
        startTime_ = Clock::now();
    }

    const DemoRunOptions& options_;
    DemoRunResult& result_;
    bool started_ = false;
    bool ended_ = false;
    int flipsAtStart_ = 0;
    Clock::time_point startTime_;
};

}  // namespace

DemoRunResult RunDemo(platform::HeadlessPlatform& machine, const DemoRunOptions& options) {
    DemoRunResult result;
    DemoWatch watch(options, result);
    const std::optional<std::string> failure =
        RunGameIn(machine, options.root, options.video, options.fps, [&watch](platform::HeadlessPlatform& m) { watch.idle(m); });
    if (failure) {
        result.code = 1;
        result.failure = *failure;
    }
    return result;
}
