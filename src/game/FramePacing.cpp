#include "game/FramePacing.h"

#include <algorithm>

#include "game/GameFlow.h"
#include "game/InBetweenFrame.h"
#include "platform/Platform.h"
#include "render/Interpolation.h"
#include "shell/Application.h"
#include "shell/ShellState.h"
#include "shell/Stopwatch.h"

namespace {

constexpr uint32_t MostSkipped = 2;

// Until the tick comes: after a step that left its drawing to the frames
// between steps, they are drawn whenever one is due, and the wait sleeps
// until the next frame or the tick; otherwise a millisecond at a time.
void WaitWithinTick() {
    auto& machine = platform::Get();
    if (!game.between.drawn) {
        machine.sleepMs(1);
        return;
    }
    const uint32_t now = machine.tickCountMs();
    const uint32_t intoTick = TickTimeMs() - game.lastTick * TickMs;
    if (game.frameClock.due(now)) {
        DrawInBetweenFrame(FractionOf(intoTick, TickMs));
        if (shell.application != nullptr) Present(*shell.application);
        game.frameClock.drawn(now);
        return;
    }
    const uint32_t untilTick = TickMs - intoTick;
    machine.sleepMs(std::max(1u, std::min(untilTick, game.frameClock.untilDue(now))));
}

}  // namespace

void PaceFrame() {
    if (game.skipCounter == 0) {
        uint32_t tick;
        while ((tick = TickClock()) == game.lastTick) WaitWithinTick();
        game.skipCounter = tick - game.lastTick;
        game.lastTick = tick;
    }
    --game.skipCounter;
    if (game.skipCounter > MostSkipped) game.skipCounter = MostSkipped;
}
