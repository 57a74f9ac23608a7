// The render benchmark: for each level and screen size, every 10 degrees
// at twelve places spread over the level's open cells, the time of
// RenderView and of FinishView per frame (mean and 95th percentile), the
// frames per second, and a whole frame against a memset of the frame. The
// figures are those of the best of three passes over the path.
//
//   bench_render [ROOT [WIDTHxHEIGHT]]
// ROOT defaults to the build's bin folder; a size measures that size only
// (a short run for a profiler).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/FrameBufferView.h"
#include "main/headless/HeadlessGame.h"
#include "objects/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "shell/Display.h"
#include "startup/Messages.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PlacesPerLevel = 12;
constexpr int HeadingStep = 10;
constexpr int MemsetBatches = 20;
constexpr int MemsetRuns = 50;
constexpr int TimedPasses = 3;

struct Size {
    int32_t width, height;
};
constexpr Size Sizes[] = {{320, 200}, {640, 480}, {1024, 768}};
constexpr const char* Levels[] = {"TEST", "LEVEL1"};

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
    double mean = 0, p95 = 0;
};

Figures Summary(std::vector<double> samples) {
    Figures f;
    if (samples.empty()) return f;
    for (double s : samples) f.mean += s;
    f.mean /= static_cast<double>(samples.size());
    std::sort(samples.begin(), samples.end());
    f.p95 = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
    return f;
}

// Twelve open cells (a blank thing, a floor of the floor kinds) spread
// evenly over the level in row order.
std::vector<int32_t> Places(World& world) {
    std::vector<int32_t> open;
    for (int32_t cell = 0; cell < world.cellCount; ++cell)
        if (world.ThingMap[cell] == BlankCode) open.push_back(cell);
    std::vector<int32_t> places;
    for (int i = 0; i < PlacesPerLevel && !open.empty(); ++i)
        places.push_back(open[open.size() * static_cast<size_t>(2 * i + 1) / (2 * PlacesPerLevel)]);
    return places;
}

// A memset of the whole locked frame: the best of several batches, so that
// another program's moment on the machine does not count.
double MemsetMilliseconds() {
    DisplayLock();
    const size_t bytes = static_cast<size_t>(display.bytePitch) * static_cast<size_t>(display.height);
    uint16_t* frame = FrameBufferView.pixelBase;
    double best = 1e9;
    for (int batch = 0; batch < MemsetBatches; ++batch) {
        const auto start = Clock::now();
        for (int run = 0; run < MemsetRuns; ++run) {
            std::memset(frame, run & 0xFF, bytes);
            asm volatile("" : : "r"(frame) : "memory");  // keep every fill
        }
        best = std::min(best, Milliseconds(Clock::now() - start) / MemsetRuns);
    }
    DisplayUnlock();
    return best;
}

// The times of one pass over the camera path.
struct Pass {
    std::vector<double> prepare, draw, whole;
};

Pass RunPath(LevelView& view, const std::vector<int32_t>& places) {
    World& world = view.world();
    Pass pass;
    for (int32_t cell : places) {
        const int32_t side = world.cellSide;
        const int32_t x = (cell % world.width) * side + side / 2, z = (cell / world.width) * side + side / 2;
        for (int heading = 0; heading < 360; heading += HeadingStep) {
            const Placement camera = view.placeCamera(x, z, heading);
            DisplayClear(0);
            DisplayLock();
            const auto t0 = Clock::now();
            RenderView(world, camera, render.viewRecord);
            const auto t1 = Clock::now();
            FinishView(world, 0);
            const auto t2 = Clock::now();
            DisplayUnlock();
            pass.prepare.push_back(Milliseconds(t1 - t0));
            pass.draw.push_back(Milliseconds(t2 - t1));
            pass.whole.push_back(Milliseconds(t2 - t0));
        }
    }
    return pass;
}

// One pass warms the caches; of the timed passes the one with the lowest
// mean frame counts, as the memset counts its best batch, so that another
// program's moment on the machine does not.
void Measure(const char* level, Size size) {
    LevelView view(level, size.width, size.height, false, FullViewSize);
    const std::vector<int32_t> places = Places(view.world());
    RunPath(view, places);
    Pass best;
    double bestMean = 0;
    for (int pass = 0; pass < TimedPasses; ++pass) {
        Pass timed = RunPath(view, places);
        const double mean = Summary(timed.whole).mean;
        if (pass > 0 && mean >= bestMean) continue;
        best = std::move(timed);
        bestMean = mean;
    }
    const double memsetMs = MemsetMilliseconds();
    const std::vector<double>& whole = best.whole;
    const Figures r = Summary(best.prepare), f = Summary(best.draw), w = Summary(whole);
    std::printf("%-7s %4dx%-4d %6zu  %7.3f %7.3f   %7.3f %7.3f   %8.1f   %7.4f  %7.1f\n", level, size.width,
                size.height, whole.size(), r.mean, r.p95, f.mean, f.p95, 1000.0 / w.mean, memsetMs, w.mean / memsetMs);
}

}  // namespace

int main(int argc, char** argv) {
    platform::Install(std::make_unique<platform::HeadlessPlatform>());
    ConfigureFor(argc > 1 ? argv[1] : ZT_GAME_ROOT);
    std::printf("%-7s %-9s %6s  %-15s   %-15s   %8s   %7s  %7s\n", "level", "size", "frames", "RenderView ms",
                "FinishView ms", "", "memset", "frame /");
    std::printf("%-7s %-9s %6s  %7s %7s   %7s %7s   %8s   %7s  %7s\n", "", "", "", "mean", "p95", "mean", "p95", "fps",
                "ms", "memset");
    const std::string only = argc > 2 ? argv[2] : "";
    try {
        for (const Size size : Sizes) {
            if (!only.empty() && only != std::to_string(size.width) + "x" + std::to_string(size.height)) continue;
            for (const char* level : Levels) Measure(level, size);
        }
    } catch (const GameError& error) {
        std::fprintf(stderr, "%s\n", Trimmed(error.text).c_str());
        return 1;
    }
    platform::Install(nullptr);
    return 0;
}
