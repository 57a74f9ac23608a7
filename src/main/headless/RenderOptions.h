#pragma once
// The command line of `zt-headless render`.

#include <cstdint>
#include <optional>
#include <string>

#include "main/headless/Subcommands.h"

struct RenderOptions {
    std::string root;
    std::string level;
    int32_t x = 0;
    int32_t z = 0;
    int32_t heading = 0;
    std::optional<int32_t> y;         // default: the player's standing eye height there
    int32_t pitch = 0;                // the look key pressed |pitch| / 5 times, up when positive
    std::optional<int32_t> video;     // default: the settings' "Video"
    std::optional<int32_t> viewSize;  // default: the settings' "Win"
    bool rgb555 = false;
    std::string out;
};

constexpr const char* RenderUsage =
    "render --root ROOT --level NAME --x X --z Z --heading H [--y Y] [--pitch P] [--video N] "
    "[--view-size S] [--pixel-format 555|565] --out FILE.bmp";

// Reads the options; false (with `error` set) for an unknown or repeated
// option, a missing value or required option, or a value that is not a
// number in range.
bool ParseRenderOptions(const Arguments& arguments, RenderOptions& options, std::string& error);
