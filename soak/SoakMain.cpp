// zt-soak --root ROOT --seconds S [--seed N]: plays the real game on the
// headless machine with random keys for S seconds of wall-clock time and
// checks that no failure is raised and that every level gives back the
// game allocator's blocks it took. Without --root it plays in a temporary
// copy of the build's program folder.

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "SoakPlayer.h"
#include "SoakRoot.h"
#include "main/headless/HeadlessGame.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/ResourcesState.h"

namespace {

struct SoakOptions {
    std::string root;
    uint32_t seconds = 0;
    uint32_t seed = 1;
};

bool ToNumber(const std::string& text, uint32_t& number) {
    const char* end = text.data() + text.size();
    const auto [next, failure] = std::from_chars(text.data(), end, number);
    return !text.empty() && failure == std::errc{} && next == end;
}

// An empty answer means the options are good.
std::string ParseOptions(int argc, char** argv, SoakOptions& options) {
    bool timed = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc) return "no value for " + name;
        const std::string value = argv[i + 1];
        if (name == "--root") options.root = value;
        else if (name == "--seconds" && ToNumber(value, options.seconds)) timed = true;
        else if (name == "--seed" && ToNumber(value, options.seed)) continue;
        else return "bad option " + name + " " + value;
    }
    return timed ? std::string() : "--seconds is needed";
}

// One game run on a fresh machine; the failure the game raised, if any.
std::optional<std::string> PlayOnce(SoakPlayer& player, const std::string& root) {
    auto owned = std::make_unique<platform::HeadlessPlatform>();
    platform::HeadlessPlatform& machine = *owned;
    platform::Install(std::move(owned));
    player.restart();
    std::optional<std::string> failure =
        RunGameIn(machine, root, std::nullopt, 0, [&player](platform::HeadlessPlatform& m) { player.idle(m); });
    platform::Install(nullptr);
    return failure;
}

// Game runs until the time is up or something fails; the reason of a
// failure, or empty.
std::string Soak(SoakPlayer& player, const std::string& root) {
    const int32_t blocksAtStart = resources.liveBlocks;
    do {
        if (std::optional<std::string> raised = PlayOnce(player, root)) return "the game failed: " + *raised;
        if (!player.failure().empty()) return player.failure();
    } while (!player.timeUp());
    if (resources.liveBlocks == blocksAtStart) return {};
    return "live blocks " + std::to_string(resources.liveBlocks) + " at the end, " + std::to_string(blocksAtStart) +
           " at the start";
}

void Report(const SoakFigures& figures, double seconds) {
    std::printf("titles=%d menus=%d helps=%d tests=%d demos=%d\n", figures.titles, figures.menus, figures.helps,
                figures.tests, figures.demos);
    std::printf("steps=%u levels=%d scenes=%d seconds=%.1f\n", figures.steps, figures.levels, figures.scenes, seconds);
}

int Run(const SoakOptions& options) {
    std::unique_ptr<SoakRoot> made;
    std::string root = options.root;
    if (root.empty()) {
        made = std::make_unique<SoakRoot>(ZT_GAME_ROOT);
        root = made->path().string();
    }
    const SoakPlayer::Clock::time_point start = SoakPlayer::Clock::now();
    SoakPlayer player(options.seed, start + std::chrono::seconds(options.seconds));
    const std::string failure = Soak(player, root);
    const double elapsed = std::chrono::duration<double>(SoakPlayer::Clock::now() - start).count();
    Report(player.figures(), elapsed);
    if (failure.empty()) return 0;
    std::printf("FAILED seed=%u elapsed=%.1fs: %s\n", options.seed, elapsed, failure.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    const std::string error = ParseOptions(argc, argv, options);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\nusage: zt-soak [--root ROOT] --seconds S [--seed N]\n", error.c_str());
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zt-soak: %s\n", e.what());
        return 2;
    }
}
