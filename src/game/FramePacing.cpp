#include "game/FramePacing.h"

#include "game/GameFlow.h"
#include "platform/Platform.h"
#include "shell/Stopwatch.h"

namespace {

constexpr uint32_t MostSkipped = 2;

}  // namespace

void PaceFrame() {
    if (game.skipCounter == 0) {
        uint32_t tick;
        while ((tick = TickClock()) == game.lastTick) platform::Get().sleepMs(1);
        game.skipCounter = tick - game.lastTick;
        game.lastTick = tick;
    }
    --game.skipCounter;
    if (game.skipCounter > MostSkipped) game.skipCounter = MostSkipped;
}
