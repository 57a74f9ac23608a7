/*
 * Times intervals by the multimedia clock, and counts the game's 55 ms ticks from the system tick
 * count minus a shared origin.
 */
#include "shell/Stopwatch.h"

#include "shell/ShellState.h"

#include "platform/Platform.h"

void TStopwatch::reset() {
    running = 0;
    startMs = 0;
    elapsedMs = 0;
}

void TStopwatch::start() {
    if (running) return;
    startMs = platform::Get().timeMs();
    running = 1;
}

uint32_t TStopwatch::elapsed() {
    // Unsigned subtraction keeps the difference right when the clock wraps.
    if (running) elapsedMs = platform::Get().timeMs() - startMs;
    return elapsedMs;
}

void TStopwatch::stop() {
    if (!running) return;
    // Freezes elapsedMs at the moment of the stop.
    elapsed();
    running = 0;
}

void TStopwatch::restart() {
    stop();
    reset();
    start();
}

uint32_t TickTimeMs() { return platform::Get().tickCountMs() - shell.tickOriginMs; }

uint32_t TickClock() { return TickTimeMs() / TickMs; }

void SetTimeIntoTick(uint32_t intoTick) {
    const uint32_t now = platform::Get().tickCountMs();
    // Example: with now 1000 and intoTick 20, the origin is 980 % 55 = 45, so TickTimeMs gives
    // 955, which is 20 past the start of tick 17.
    shell.tickOriginMs = static_cast<uint32_t>((now - intoTick % TickMs) % TickMs);
}
