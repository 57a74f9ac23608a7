// The timing test level: the view drawn every frame with the frame rate
// on the status line, nothing played; Escape writes the timing report.

#include <cstdio>

#include "game/FramePacing.h"
#include "game/FrameSteps.h"
#include "game/GameFlow.h"
#include "game/GameScene.h"
#include "game/StatusDisplay.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "platform/AppendingFile.h"
#include "render/RenderState.h"
#include "shell/Commands.h"
#include "shell/Display.h"
#include "shell/FrameFigures.h"
#include "shell/Input.h"
#include "startup/Config.h"
#include "startup/Messages.h"

namespace {

// One is added to the milliseconds so that zero does not divide. For example, 0 ms gives 1000 and
// 9 ms gives 100.
double PerSecond(uint32_t ms) { return 1000.0 / (static_cast<double>(ms) + 1.0); }

// If the report cannot be opened, nothing is written. The fourth figure is the whole frame:
// actions, preparation, drawing and presenting added before the conversion.
void AppendTestReport() {
    std::FILE* report = platform::OpenAppending(config.testReportPath);
    if (report == nullptr) return;
    const FrameFiguresData& f = FrameFigures;
    std::fprintf(report, MessageText(40), PerSecond(f.viewPreparation), PerSecond(f.viewDrawing), PerSecond(f.present),
                 PerSecond(f.actions + f.viewPreparation + f.viewDrawing + f.present));
    std::fclose(report);
}

void DrawStatusLine() {
    if (!Drawn() && game.gameState != GameStateAttempt) return;
    // The regions are aged even when there is no status display.
    if (game.statusDisplay != nullptr) {
        game.statusDisplay->showFrameRate();
        game.statusDisplay->drawStatus(render.viewRecord.viewSize);
    }
    screenBitmap->updateRegions();
}

// The screen is cleared and both display flags are flipped before the report is appended.
int32_t LeaveTest() {
    screenBitmap->clear();
    screenBitmap->toggleDisplayFlags();
    AppendTestReport();
    return FrameToMenu;
}

}  // namespace

int32_t TestFrame() {
    // While a prompt is up, only the prompt is polled and no step runs.
    if (status.promptState != PromptNone) {
        PollPrompt();
        return FrameStay;
    }
    if (game.levelFinished) return FrameToMenu;
    // The commands are read once, before pacing. The same word then drives the view size and the
    // exit test.
    const uint32_t word = ReadMenuCommands();
    PaceFrame();
    const FrameTimes times = StepAndPrepareView();
    // Only actions and preparation are averaged here; the drawing and presenting figures are not
    // touched.
    FrameFigures.actions = RunningAverage(FrameFigures.actions, times.actions);
    FrameFigures.viewPreparation = RunningAverage(FrameFigures.viewPreparation, times.viewPreparation);
    if (Drawn()) DisplayClear(0);
    DisplayLock();
    DrawTimedView();
    DrawStatusLine();
    DisplayUnlock();
    ChangeViewSize(word);
    // Escape is acted on only after this frame has been drawn and unlocked.
    if (word & cmd::Exit) return LeaveTest();
    return FrameStay;
}
