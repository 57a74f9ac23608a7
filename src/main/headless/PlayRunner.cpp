#include "main/headless/PlayRunner.h"

#include "game/GameFlow.h"
#include "main/headless/HeadlessGame.h"
#include "main/headless/PlayTrace.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/ShellState.h"

namespace {

// A frame that moved no time (menus, prompts) takes one display refresh.
constexpr uint32_t RefreshMs = 16;
// A screenshot waits this long for a newly drawn frame; a screen that
// stays as it is (a prompt waiting) is taken as it is.
constexpr uint32_t ShotPatienceMs = 200;

class ScriptRunner {
public:
    ScriptRunner(const PlayOptions& options, const std::function<void(const std::string&)>& print)
        : options_(options), print_(print) {}

    // Called whenever the game finds its message queue empty. A pass that
    // pressed or released no key leaves the queue empty, so the game then
    // runs a frame (or reads the keys inside one) before the next pass.
    void idle(platform::HeadlessPlatform& machine);
    // Called after every flip while frames are drawn between logic steps:
    // shots, and the waits just before them, go on at the frames' own pace;
    // everything else waits for the next idle pass, as without them.
    void afterFlip(platform::HeadlessPlatform& machine);
    bool ended() const { return ended_; }

private:
    void trace();
    bool movedBetweenFrames(platform::HeadlessPlatform& machine);
    bool nextIs(ScriptCommand::Kind kind, size_t ahead = 0) const {
        return next_ + ahead < options_.script.size() && options_.script[next_ + ahead].kind == kind;
    }
    bool blocked(platform::HeadlessPlatform& machine, bool frameRan);
    bool pressing(platform::HeadlessPlatform& machine, bool frameRan);
    void run(platform::HeadlessPlatform& machine, const ScriptCommand& command);
    void end(platform::HeadlessPlatform& machine);

    const PlayOptions& options_;
    const std::function<void(const std::string&)>& print_;
    size_t next_ = 0;
    uint32_t tracedSteps_ = 0;
    uint32_t lastClock_ = 0;
    uint32_t waitUntil_ = 0;
    bool waiting_ = false;
    bool quiet_ = false;         // the last pass changed no key
    int pressedKey_ = 0;         // a press: up after a frame, then a frame with it up
    bool released_ = false;
    int shotFlips_ = -1;         // the screenshot waits for a flip past this
    uint32_t shotAsked_ = 0;
    std::string shotFile_;
    bool ended_ = false;
};

void ScriptRunner::idle(platform::HeadlessPlatform& machine) {
    if (ended_) return;
    const bool frameRan = quiet_;
    quiet_ = true;
    if (options_.trace) trace();
    if (frameRan && machine.timeMs() == lastClock_) machine.advance(RefreshMs);
    lastClock_ = machine.timeMs();
    if (blocked(machine, frameRan)) return;
    while (next_ < options_.script.size()) {
        run(machine, options_.script[next_++]);
        if (waiting_ || pressedKey_ != 0 || shotFlips_ >= 0) return;
    }
    end(machine);
}

void ScriptRunner::afterFlip(platform::HeadlessPlatform& machine) {
    if (ended_) return;
    do {
        if (shotFlips_ >= 0 && machine.flips > shotFlips_) {
            WriteFrameTo(shotFile_);
            shotFlips_ = -1;
        }
    } while (movedBetweenFrames(machine));
}

// One command further, if it only waits for a shot or takes one (the frame
// just flipped); true when the script moved.
bool ScriptRunner::movedBetweenFrames(platform::HeadlessPlatform& machine) {
    if (pressedKey_ != 0 || shotFlips_ >= 0) return false;
    if (waiting_) {
        if (!nextIs(ScriptCommand::Shot) || static_cast<int32_t>(machine.timeMs() - waitUntil_) < 0) return false;
        waiting_ = false;
        return true;
    }
    if (nextIs(ScriptCommand::Wait) && nextIs(ScriptCommand::Shot, 1)) {
        run(machine, options_.script[next_++]);
        return true;
    }
    if (!nextIs(ScriptCommand::Shot)) return false;
    run(machine, options_.script[next_++]);
    --shotFlips_;
    return true;
}

void ScriptRunner::trace() {
    if (game.totalSteps == tracedSteps_) return;
    tracedSteps_ = game.totalSteps;
    if (game.world != nullptr) print_(TraceLine());
}

// A pressed key goes up once a frame has seen it down; the script goes on
// once a frame has seen it up. True while the press lasts.
bool ScriptRunner::pressing(platform::HeadlessPlatform& machine, bool frameRan) {
    if (pressedKey_ == 0) return false;
    if (!frameRan) return true;
    if (released_) {
        pressedKey_ = 0;
        released_ = false;
        return false;
    }
    machine.release(pressedKey_);
    released_ = true;
    quiet_ = false;
    return true;
}

// Whether the last command still holds the script back.
bool ScriptRunner::blocked(platform::HeadlessPlatform& machine, bool frameRan) {
    if (waiting_ && static_cast<int32_t>(machine.timeMs() - waitUntil_) < 0) return true;
    waiting_ = false;
    if (pressing(machine, frameRan)) return true;
    if (shotFlips_ >= 0) {
        if (machine.flips <= shotFlips_ && machine.timeMs() - shotAsked_ < ShotPatienceMs) return true;
        WriteFrameTo(shotFile_);
        shotFlips_ = -1;
    }
    return false;
}

void ScriptRunner::run(platform::HeadlessPlatform& machine, const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommand::Wait:
            waitUntil_ = machine.timeMs() + command.ms;
            waiting_ = true;
            break;
        case ScriptCommand::Down:
            machine.press(command.key);
            quiet_ = false;
            break;
        case ScriptCommand::Up:
            machine.release(command.key);
            quiet_ = false;
            break;
        case ScriptCommand::Press:
            machine.press(command.key);
            quiet_ = false;
            pressedKey_ = command.key;
            break;
        case ScriptCommand::Mouse:
            machine.moveMouse(command.dx, command.dy);
            quiet_ = false;
            break;
        case ScriptCommand::Shot:
            shotFlips_ = machine.flips;
            shotAsked_ = machine.timeMs();
            shotFile_ = command.file;
            break;
    }
}

// The script is over: the closing line, then the game ends as with F12.
void ScriptRunner::end(platform::HeadlessPlatform& machine) {
    ended_ = true;
    print_(EndLine());
    machine.postMessage(platform::Message{shell.window, platform::MsgCommand, CommandShutdown, 0});
}

}  // namespace

int PlayGame(platform::HeadlessPlatform& machine, const PlayOptions& options,
             const std::function<void(const std::string&)>& print) {
    ScriptRunner runner(options, print);
    // A watch the caller set on the flips keeps watching after the script's.
    const std::function<void(platform::HeadlessPlatform&)> outer = machine.afterFlip();
    if (options.fps > 0)
        machine.setAfterFlip([&runner, &outer](platform::HeadlessPlatform& m) {
            runner.afterFlip(m);
            if (outer) outer(m);
        });
    const std::optional<std::string> failure =
        RunGameIn(machine, options.root, options.video, options.fps, [&runner](platform::HeadlessPlatform& m) { runner.idle(m); });
    machine.setAfterFlip(outer);
    if (failure) {
        print(*failure);
        return 1;
    }
    if (!runner.ended()) print(EndLine());
    return 0;
}
