// The game benchmark: wall-clock times of the real game's start-up to its
// first drawn title frame, and of a level start to the level's first drawn
// frame, each repeated, in a program folder of its own that links the
// generated data; then the default demos replayed as fast as they go with
// smooth motion (240 frames a second of the game's clock drawn between the
// logic steps): the frames drawn per second of the wall clock, against the
// frames a second of a memset of the same screen, measured in the same run.
//
//   bench_game [ROOT]
// ROOT defaults to the build's bin folder (its data folder is linked, not
// changed).

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/LinkedFolder.h"
#include "game/GameScene.h"
#include "game/LevelNames.h"
#include "game/SavedGames.h"
#include "main/headless/DemoRunner.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Application.h"
#include "shell/ShellState.h"
#include "startup/Startup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Runs = 10;
constexpr int SmoothFps = 240;
constexpr int MemsetRuns = 200;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A program folder whose data links ROOT's, with a 640 x 480 installation.
fs::path MakeFolder(const std::string& root) {
    const fs::path folder = bench::LinkedFolder(root, "zt-bench");
    std::ofstream(folder / "data" / "Zt.ini") << "[Zt]\nInstall=12\nVideo=3\nQuality=0\nWin=32\nMaxLevel=5\nMaxDemo=2\n";
    return folder;
}

// One run of the game: `act` is called on every idle pass with the pass
// number and the machine; it answers true to end the game.
void RunGameWith(const fs::path& folder, const std::function<bool(int pass, platform::HeadlessPlatform&)>& act) {
    auto owned = std::make_unique<platform::HeadlessPlatform>();
    platform::HeadlessPlatform& machine = *owned;
    platform::Install(std::move(owned));
    machine.programPathValue = (folder / "Zt").string();
    int pass = 0;
    bool ending = false;
    machine.setIdle([&](platform::HeadlessPlatform& m) {
        m.advance(16);
        if (ending || !act(++pass, m)) return;
        ending = true;
        m.postMessage(platform::Message{shell.window, platform::MsgCommand, CommandShutdown, 0});
    });
    RunGame();
    for (const platform::RecordedMessageBox& box : machine.messageBoxes) {
        std::fprintf(stderr, "the game failed: %s\n", box.text.c_str());
        std::exit(1);
    }
    platform::Install(nullptr);
}

double StartUpToTitle(const fs::path& folder) {
    const Clock::time_point start = Clock::now();
    Clock::duration took{};
    RunGameWith(folder, [&](int, platform::HeadlessPlatform& machine) {
        if (machine.flips < 1) return false;
        took = Clock::now() - start;
        return true;
    });
    return Milliseconds(took);
}

// From the title: the level's scene is made on the second pass; the time
// until its first frame has been flipped (the wait screen it shows while
// it builds does not count).
double LevelStart(const fs::path& folder, const std::function<void()>& makeScene) {
    Clock::time_point start;
    int flipsAtStart = 0;
    Clock::duration took{};
    RunGameWith(folder, [&](int pass, platform::HeadlessPlatform& machine) {
        if (pass == 2) {
            start = Clock::now();
            makeScene();
            flipsAtStart = machine.flips;
            return false;
        }
        if (pass < 2 || machine.flips <= flipsAtStart) return false;
        took = Clock::now() - start;
        return true;
    });
    return Milliseconds(took);
}

void Report(const char* what, std::vector<double> samples, double goal) {
    std::sort(samples.begin(), samples.end());
    double mean = 0;
    for (double s : samples) mean += s;
    mean /= static_cast<double>(samples.size());
    std::printf("%-28s mean %7.2f ms  min %7.2f  max %7.2f  goal %5.0f ms  %s\n", what, mean, samples.front(),
                samples.back(), goal, samples[samples.size() / 2] <= goal ? "met" : "MISSED");
}

// A level played for a while, then saved to the quicksave slot and loaded
// back from it: the save (the state gathered and written), the load (the
// file read and checked, the level built from its file and the state set)
// and the slot's size.
struct SaveAndLoad {
    double saveMs = 0, loadMs = 0;
    size_t bytes = 0;
};

SaveAndLoad SaveAndLoadLevel(const fs::path& folder, int32_t level) {
    constexpr int PlayedPasses = 60;
    SaveAndLoad measured;
    RunGameWith(folder, [&](int pass, platform::HeadlessPlatform&) {
        if (pass == 2) new TGameScene(*shell.application, LevelFileName(level, 1), 0, 0);
        if (pass < PlayedPasses) return false;
        std::string why;
        Clock::time_point start = Clock::now();
        if (!SaveSlotFile(SlotFilePath(QuickSlot), why)) std::fprintf(stderr, "not saved: %s\n", why.c_str());
        measured.saveMs = Milliseconds(Clock::now() - start);
        start = Clock::now();
        SlotContents slot;
        if (!ReadSlotFile(SlotFilePath(QuickSlot), slot, why)) std::fprintf(stderr, "not read: %s\n", why.c_str());
        new TGameScene(*shell.application, SlotLevelPath(slot), 0, 0, &slot);
        measured.loadMs = Milliseconds(Clock::now() - start);
        measured.bytes = fs::file_size(folder / "SAVE" / "ZT-QUICK.ZTS");
        return true;
    });
    return measured;
}

void ReportSaves(const fs::path& folder) {
    for (int32_t level = 1; level <= 5; ++level) {
        std::vector<double> saves, loads;
        size_t bytes = 0;
        for (int run = 0; run < Runs; ++run) {
            const SaveAndLoad measured = SaveAndLoadLevel(folder, level);
            saves.push_back(measured.saveMs);
            loads.push_back(measured.loadMs);
            bytes = measured.bytes;
        }
        const std::string name = "LEVEL" + std::to_string(level);
        Report((name + " save").c_str(), saves, 50);
        Report((name + " load").c_str(), loads, 50);
        std::printf("%-28s %zu bytes\n", (name + " slot file").c_str(), bytes);
    }
}

// Frames a second of a memset of a screen of that size (rows as long as the
// headless machine's): the best of several batches.
double MemsetFramesPerSecond(int32_t width, int32_t height) {
    std::vector<uint8_t> frame(static_cast<size_t>((width * 2 + 64) * height));
    double best = 1e9;
    for (int batch = 0; batch < 10; ++batch) {
        const Clock::time_point start = Clock::now();
        for (int run = 0; run < MemsetRuns; ++run) {
            std::memset(frame.data(), run & 0xFF, frame.size());
            asm volatile("" : : "r"(frame.data()) : "memory");  // keep every fill
        }
        best = std::min(best, Milliseconds(Clock::now() - start) / MemsetRuns);
    }
    return 1000.0 / best;
}

void SmoothDemo(const fs::path& folder, int32_t video, int32_t demo, int32_t width, int32_t height) {
    auto owned = std::make_unique<platform::HeadlessPlatform>();
    platform::HeadlessPlatform& machine = *owned;
    platform::Install(std::move(owned));
    DemoRunOptions options;
    options.root = folder.string();
    options.demo = demo;
    options.video = video;
    options.fps = SmoothFps;
    options.drawEveryStep = true;
    const DemoRunResult result = RunDemo(machine, options);
    platform::Install(nullptr);
    if (result.code != 0) {
        std::fprintf(stderr, "the demo failed: %s\n", result.failure.c_str());
        std::exit(1);
    }
    const double fps = result.seconds > 0 ? result.frames / result.seconds : 0;
    const double memset = MemsetFramesPerSecond(width, height);
    std::printf("demo %d %4d x %-4d %6d frames %8.1f frames/s   memset %9.1f frames/s   memset / frame %6.1f\n", demo,
                width, height, result.frames, fps, memset, memset / fps);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : ZT_GAME_ROOT;
    const fs::path folder = MakeFolder(root);
    std::vector<double> title, level1, test;
    for (int run = 0; run < Runs; ++run) {
        title.push_back(StartUpToTitle(folder));
        level1.push_back(LevelStart(folder, [] { new TGameScene(*shell.application, LevelFileName(1, 1), 0, 0); }));
        test.push_back(LevelStart(folder, [] { new TTestScene(*shell.application, TestLevelFileName()); }));
    }
    std::printf("640 x 480, %d runs each (median against the goal)\n", Runs);
    Report("start-up to the title", title, 300);
    Report("LEVEL1 start to its frame", level1, 50);
    Report("TEST start to its frame", test, 50);
    ReportSaves(folder);
    std::printf("smooth motion, %d frames a second of the game's clock, as fast as it goes\n", SmoothFps);
    for (const auto& [video, width, height] : {std::tuple{3, 640, 480}, std::tuple{5, 1024, 768}})
        for (int32_t demo : {1, 2}) SmoothDemo(folder, video, demo, width, height);
    fs::remove_all(folder);
    return 0;
}
