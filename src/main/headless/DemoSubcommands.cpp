// replay and timedemo: a stored demo played through the real game, for its
// state hash or for its frame rate.

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "game/SavedGames.h"
#include "main/headless/DemoRunner.h"
#include "main/headless/Subcommands.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Accepts only a whole decimal int32 text: "12x" stops at 'x', so next differs from end. A leading
// '+', an empty text or a value out of range fails too.
bool ToInt(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [next, failure] = std::from_chars(text.data(), end, value);
    return !text.empty() && failure == std::errc{} && next == end;
}

// [--root ROOT] --demo N [--video V] [--fps N], then for a timing run
// [--pixel-format 555|565], for a replay [--save-at STEP --slot NAME]
// [--load NAME] [--trace 0|1];
// an empty answer means the options are good.
std::string Parse(const Arguments& arguments, bool timing, DemoRunOptions& options, bool& rgb555) {
    // Left at 0 so the check after the loop can tell whether a --demo was given; a given one must
    // be above 0.
    options.demo = 0;
    // Options come as name/value pairs, so i steps by two; an odd count ends in a name with no
    // value.
    for (size_t i = 0; i < arguments.size(); i += 2) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size()) return "no value for " + name;
        const std::string& value = arguments[i + 1];
        int32_t number = 0;
        // A known name whose value fails its check, or that belongs to the other mode, falls
        // through to "bad option". Given twice, the later value wins.
        if (name == "--root") options.root = value;
        else if (name == "--demo" && ToInt(value, number) && number > 0) options.demo = number;
        else if (name == "--video" && ToInt(value, number)) options.video = number;
        else if (name == "--fps" && ToInt(value, number) && number >= 0) options.fps = number;
        else if (name == "--save-at" && !timing && ToInt(value, number) && number > 0) options.saveAt = static_cast<uint32_t>(number);
        else if (name == "--slot" && !timing && IsPlainName(value)) options.slot = value;
        else if (name == "--load" && !timing && IsPlainName(value)) options.load = value;
        else if (name == "--trace" && !timing && (value == "0" || value == "1")) options.trace = value == "1";
        else if (name == "--pixel-format" && timing && (value == "555" || value == "565")) rgb555 = value == "555";
        else return "bad option " + name + " " + value;
    }
    if (options.demo == 0) return "--demo is needed";
    // Both or neither: "--slot A" alone makes the slot non-empty while saveAt is still 0, so the
    // two sides differ and the run is refused.
    if (options.slot.empty() != (options.saveAt == 0)) return "--save-at and --slot go together";
    if (options.root.empty()) options.root = platform::RunningProgramFolder();  // an installed one runs the installed game
    return {};
}

// Parses, runs and prints; the exit code.
int RunDemoCommand(const Arguments& arguments, bool timing, const char* usage) {
    DemoRunOptions options;
    // A timing run draws every logic step; a replay lets the virtual clock run ahead.
    options.drawEveryStep = timing;
    bool rgb555 = false;
    // Exit code 2 is for bad usage, 1 for a failure the game raised, 0 for success.
    if (const std::string error = Parse(arguments, timing, options, rgb555); !error.empty()) {
        std::fprintf(stderr, "%s\nusage: zt-headless %s\n", error.c_str(), usage);
        return 2;
    }
    // A reference dynamic_cast throws std::bad_cast when the installed platform is not the
    // headless machine.
    auto& machine = dynamic_cast<platform::HeadlessPlatform&>(platform::Get());
    machine.rgb555 = rgb555;
    const DemoRunResult result = RunDemo(machine, options);
    if (result.code != 0) {
        std::printf("%s\n", result.failure.c_str());
        return result.code;
    }
    if (timing) {
        // For example 600 frames in 12.5 seconds gives 48.0; with no measured time the rate is 0
        // instead of a division by zero.
        const double fps = result.seconds > 0 ? result.frames / result.seconds : 0.0;
        std::printf("frames=%d seconds=%.3f fps=%.1f\n", result.frames, result.seconds, fps);
    } else {
        for (const std::string& line : result.trace) std::printf("%s\n", line.c_str());
        // The hash is printed as 16 zero-padded hex digits.
        std::printf("steps=%u hash=%016" PRIx64 "\n", result.steps, result.hash);
    }
    return 0;
}

}  // namespace

int ReplayCommand(const Arguments& arguments) { return RunDemoCommand(arguments, false, ReplayUsage); }

int TimedemoCommand(const Arguments& arguments) { return RunDemoCommand(arguments, true, TimedemoUsage); }
