#include "shell/Application.h"

#include <algorithm>

#include "resources/Screenshot.h"
#include "shell/Display.h"
#include "shell/FixedKeys.h"
#include "shell/FrameFigures.h"
#include "shell/FrameHeader.h"
#include "shell/Input.h"
#include "shell/Scene.h"
#include "shell/ShellState.h"
#include "shell/Stopwatch.h"
#include "startup/Config.h"
#include "startup/Messages.h"

namespace {

// A scene waiting for a key sleeps this long at most before looking again.
constexpr uint32_t InputWaitMs = 10;

}  // namespace

TApplication::TApplication(const char* title) : TWindow3D(title) {
    shell.currentScene = nullptr;
}

TApplication::~TApplication() noexcept(false) {
    if (shell.application == this) shell.application = nullptr;
}

void TApplication::afterCreate() {
    if (pixelCount == 0) {
        displayWidth = viewWidth;
        displayHeight = viewHeight;
        pixelCount = displayWidth * displayHeight;
        FrameHeader.width = displayWidth;
        FrameHeader.height = displayHeight;
        DisplayStart(window);
        frameMemory = DisplaySetMode(displayWidth, displayHeight, 16);
        shell.frameMemory = frameMemory;
        shell.brightness = config.brightness;
        DisplayBrightness(shell.brightness);
    }
    platform::Get().setCursorPosition(shell.cursorCentreX, shell.cursorCentreY);
    shell.lastCursorX = shell.cursorCentreX;
    shell.lastCursorY = shell.cursorCentreY;
    startHook();
    if (config.mute != 0) soundSystem.disable();
    soundSystem.start();
}

intptr_t TApplication::windowProcedure(const platform::Message& message) {
    auto& machine = platform::Get();
    switch (message.id) {
        case platform::MsgCreate:
            window = message.window;
            shell.window = message.window;
            machine.showCursor(false);
            return 0;
        case platform::MsgDestroy:
            destroyHook();
            frameMemory = nullptr;
            shell.frameMemory = nullptr;
            DisplayRelease();
            machine.postMessage(platform::Message{0, platform::MsgQuit, 0, 0});
            return 0;
        case platform::MsgSetFocus: active = 1; return 0;
        case platform::MsgKillFocus: active = 0; return 0;
        case platform::MsgKeyUp:
            switchKey(static_cast<int>(message.wParam));
            keyUp(static_cast<int>(message.wParam));
            return 0;
        // F10 and keys with Alt held come as system keys.
        case platform::MsgSysKeyUp: switchKey(static_cast<int>(message.wParam)); return 0;
        case platform::MsgKeyDown:
        case platform::MsgSysKeyDown: return 0;
        case platform::MsgCommand: command(static_cast<int>(message.wParam)); return 0;
        // Closed from outside (the window manager, a signal): the scene's
        // clean-up runs first, as for F12.
        case platform::MsgClose: command(CommandShutdown); return 0;
        default: return machine.defaultWindowProcedure(message);
    }
}

// The key that switches between a window and the whole screen, at any time.
void TApplication::switchKey(int key) {
    const std::vector<int>& fullScreen = input.bindings[Bound::FullScreen];
    if (std::find(fullScreen.begin(), fullScreen.end(), key) != fullScreen.end()) platform::Get().toggleFullScreen();
}

// A screenshot that cannot be written (no folder, a full disk) is said on
// the status line, and the game goes on.
void TApplication::takeScreenshot() {
    if (frameMemory == nullptr) return;
    try {
        saveScreenshot(FrameHeader, frameMemory);
    } catch (const GameError&) {
        statusMessage("Cannot save the screenshot");
    }
}

void TApplication::keyUp(int key) {
    switch (key) {
        case ScreenshotKey:
            takeScreenshot();
            break;
        case StatusDisplayKey: shell.hudVisible = !shell.hudVisible; break;
        case QuitKey:
            platform::Get().postMessage(platform::Message{window, platform::MsgCommand, CommandShutdown, 0});
            break;
        case BrightnessKey:
            shell.brightness = shell.brightness >= 8 ? 1 : shell.brightness + 1;
            DisplayPalette(shell.brightness, shell.basePalette);
            DisplayBrightness(shell.brightness);
            break;
        default: break;
    }
}

void TApplication::command(int number) {
    commandHook(number);
    if (number != CommandShutdown) return;
    auto& machine = platform::Get();
    DestroyCurrentScene();
    machine.destroyWindow(window);
    machine.setCursorPosition(shell.cursorCentreX, shell.cursorCentreY);
    // Once hidden at creation: hide once more, show four times, so the
    // cursor is certainly visible on the desktop again.
    machine.showCursor(false);
    for (int i = 0; i < 4; ++i) machine.showCursor(true);
}

int TApplication::messageLoop() {
    auto& machine = platform::Get();
    for (;;) {
        if (machine.peekMessage(message)) {
            machine.getMessage(message);
            if (message.id == platform::MsgQuit) return static_cast<int>(message.wParam);
            machine.dispatch(message);
        } else if (active) {
            DisplayRestoreLost();
            const int pass = shell.currentScene != nullptr ? shell.currentScene->frame() : 0;
            Present(*this);
            if (pass == SceneWaitsForInput) machine.awaitInput(InputWaitMs);
        } else {
            machine.sleepMs(1);  // frozen until the focus returns
        }
    }
}

void Present(TApplication& application) {
    if (application.frameMemory == nullptr) return;
    TStopwatch watch;
    watch.start();
    const bool shown = DisplayFlipIfDrawn();
    watch.stop();
    if (shown) CountShownFrame(FrameFigures, platform::Get().tickCountMs());
    FrameFigures.present = RunningAverage(FrameFigures.present, watch.elapsed());
}
