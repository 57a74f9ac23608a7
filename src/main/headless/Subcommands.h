#pragma once
// The subcommands of zt-headless: each takes the arguments after its name
// and answers the program's exit code.

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;

// check-level --root ROOT NAME
int CheckLevel(const Arguments& arguments);

// render --root ROOT --level NAME --x X --z Z --heading H [--y Y] [--pitch P]
//        [--video N] [--view-size S] [--pixel-format 555|565] --out FILE.bmp
int RenderCommand(const Arguments& arguments);

constexpr const char* PlayUsage = "play [--root ROOT] --script FILE [--video N] [--fps N] [--trace]";

// play [--root ROOT] --script FILE [--video N] [--fps N] [--trace]; without
// --root, the game beside this program (for an installed one, the installed
// game), as for replay and timedemo.
int PlayCommand(const Arguments& arguments);

constexpr const char* ReplayUsage =
    "replay [--root ROOT] --demo N [--video V] [--fps N] [--save-at STEP --slot NAME] [--load NAME] [--trace 0|1]";
constexpr const char* TimedemoUsage = "timedemo [--root ROOT] --demo N [--video V] [--fps N] [--pixel-format 555|565]";

// replay: steps=<logic steps> hash=<16 hex digits>
int ReplayCommand(const Arguments& arguments);
// timedemo: frames=<n> seconds=<s.sss> fps=<f.f>
int TimedemoCommand(const Arguments& arguments);
