#pragma once
// Plays the real game on the headless machine from a key script: start-up
// from ROOT's settings and data, the title, menus and levels as the game
// runs them, the clock moved as a real one would move.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "main/headless/PlayScript.h"

namespace platform {
class HeadlessPlatform;
}

struct PlayOptions {
    std::string root;                  // the program folder
    std::vector<ScriptCommand> script;
    std::optional<int32_t> video;      // a "Video" value instead of the settings'
    int32_t fps = 0;                   // frames drawn a second between steps; 0: one a step
    bool trace = false;
};

// Runs until the script or the game ends; every output line goes to
// `print`. 0, or 1 after a failure the game raised (its text printed).
int PlayGame(platform::HeadlessPlatform& machine, const PlayOptions& options,
             const std::function<void(const std::string&)>& print);
