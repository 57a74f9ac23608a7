#pragma once
// Plays a stored demo on the headless machine through the real game: its
// level as a played demo, the recorded words in place of the keyboard,
// until the next word is the end command (or the level ends otherwise).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class HeadlessPlatform;
}

struct DemoRunOptions {
    std::string root;
    int32_t demo = 1;
    std::optional<int32_t> video;
    int32_t fps = 0;  // frames drawn a second of the virtual clock between steps
    // Every logic step drawn (a timing run), or the clock run ahead so that
    // two steps of three go undrawn.
    bool drawEveryStep = false;
    // A saved game named `slot` (SAVE/ZT-SLOT.ZTS) written once `saveAt`
    // steps are played; or the replay goes on from the saved game `load`.
    uint32_t saveAt = 0;
    std::string slot;
    std::string load;
    bool trace = false;  // the trace line of every step is kept
    // Asked at every kept trace line; its text is added to the line.
    std::function<std::string()> watch;
};

struct DemoRunResult {
    int code = 0;            // 0, or 1 with the game's failure text
    std::string failure;
    uint32_t steps = 0;      // logic steps played
    uint64_t hash = 0;       // the state hash of `zt-headless play`
    int frames = 0;          // frames drawn
    double seconds = 0;      // wall-clock time of the demo
    std::vector<std::string> trace;
};

DemoRunResult RunDemo(platform::HeadlessPlatform& machine, const DemoRunOptions& options);
