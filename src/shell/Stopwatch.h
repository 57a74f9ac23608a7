#pragma once
// A millisecond stopwatch over the multimedia clock, and the tick clock the
// game logic is paced by.

#include <cstdint>

struct TStopwatch {
    int16_t running = 0;
    uint32_t startMs = 0;
    uint32_t elapsedMs = 0;

    void reset();
    void start();              // a running stopwatch keeps its start
    uint32_t elapsed();        // milliseconds since the start, or frozen at the stop
    void stop();
    void restart();            // stop, reset, start
};

// The logic's tick, and the system tick count in those ticks.
constexpr uint32_t TickMs = 55;
uint32_t TickClock();
// The milliseconds the tick clock counts.
uint32_t TickTimeMs();
// The tick clock moves so that the current tick has run `intoTick`
// milliseconds (modulo a tick).
void SetTimeIntoTick(uint32_t intoTick);
