#pragma once
// The names of the level files the game plays, by number and quality (the
// level reader adds the extension).

#include <cstdint>
#include <string>

// "%sDATA\LEVEL%d", or "%sDATA\LEVEL%d-%d" with the quality above 0; the
// level number is taken as a 16-bit value.
std::string LevelFileName(int32_t level, int32_t subLevel);
// "%sDATA\TEST", or "%sDATA\TEST-%d".
std::string TestLevelFileName();
// The demo number moves on (1, 2, ..., "MaxDemo", 1, ...) and becomes the
// level number; the name of that demo's level.
std::string NextDemoLevelFileName();
// The level of the current demo: "%sdata\DEMO%ld", or "%sdata\DEMO%ld-%d".
std::string DemoLevelFileName();
// The command file a replay of the current demo reads: the one the player
// recorded ("%sdata\rec%ld.cmd" or "%sdata\rec%ld-%d.cmd" in the player's
// folder) when there is one, else the game's own.
std::string DemoCommandFileName();
// Where a recording of the current demo is stored: in the player's folder.
std::string RecordedDemoFileName();

// The demo played or recorded last; -1 at program start.
struct DemoNumberState {
    int32_t number = -1;
    void reset() { *this = DemoNumberState{}; }
};

extern DemoNumberState demoNumber;
