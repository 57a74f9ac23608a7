// The render benchmark: for each level and screen size, every 10 degrees
// at twelve places spread over the level's open cells, the time of
// RenderView and of FinishView per frame (mean and 95th percentile), the
// frames per second, and a whole frame against a memset of the frame. The
// figures are those of the best of five passes over the path. Then
//   overdraw=  the pixels the view's faces wrote over the pixels of the view
//              (keyed and translucent pictures aside);
//   perfill=   the frames' time over that of filling the view's pixels with
//              the floor fill (fully lit, 128 texels wide, ns per pixel in
//              the "floor" column), timed right after each frame (the
//              machine's speed changes from moment to moment): the median
//              of the passes.
//
//   bench_render [ROOT [WIDTHxHEIGHT]]
// ROOT defaults to the build's bin folder; a size measures that size only
// (a short run for a profiler; any size the game has).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/FloorFill.h"
#include "graphics/Bitmap.h"
#include "graphics/FrameBufferView.h"
#include "graphics/GraphicsState.h"
#include "graphics/PixelCount.h"
#include "main/headless/HeadlessGame.h"
#include "objects/GameObject.h"
#include "platform/headless/HeadlessPlatform.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "shell/Display.h"
#include "startup/Messages.h"
#include "world/LightTables.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PlacesPerLevel = 12;
constexpr int HeadingStep = 10;
constexpr int MemsetBatches = 20;
constexpr int MemsetRuns = 50;
constexpr int TimedPasses = 5;

struct Size {
    int32_t width, height;
};
constexpr Size Sizes[] = {{640, 480}, {1024, 768}};
constexpr Size OtherSizes[] = {{320, 200}, {320, 240}, {640, 400}, {800, 600}};
constexpr const char* Levels[] = {"TEST", "LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5"};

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

// The floor fill (FloorFill.h) at the frame's size and the view's
// projection, fully lit, drawn over a frame just drawn and timed beside it,
// so that both meet the machine in the same moment.
class FloorFill {
public:
    FloorFill() : texture_(bench::FilledTexture(128, 0)) {}
    ~FloorFill() { freeSprite(texture_); }
    FloorFill(const FloorFill&) = delete;
    FloorFill& operator=(const FloorFill&) = delete;

    // Milliseconds of one fill of the locked frame.
    double timed() {
        const auto start = Clock::now();
        draw();
        return Milliseconds(Clock::now() - start);
    }
    // The pixels one fill paints (counted on the locked frame).
    int64_t painted() {
        return std::max<int64_t>(bench::PaintedPixels(screenBitmap->width, screenBitmap->height, [&] { draw(); }), 1);
    }

private:
    void draw() {
        const int32_t lightEdge = light.LightEdge;
        light.LightEdge = bench::FloorFarDepth;
        screenBitmap->setClip(0, 0, screenBitmap->width, screenBitmap->height);
        screenBitmap->fillPolygonPerspective(bench::FloorQuad, texture_, nullptr, 4);
        light.LightEdge = lightEdge;
    }

    Sprite* texture_;
};

// The times of one pass over the camera path (with the floor fill's after
// each frame), and the pixels its frames wrote.
struct Pass {
    std::vector<double> prepare, draw, whole, floor;
    int64_t written = 0;
};

Pass RunPath(LevelView& view, const std::vector<int32_t>& places, FloorFill& fill) {
    World& world = view.world();
    Pass pass;
    for (int32_t cell : places) {
        const int32_t side = world.cellSide;
        const int32_t x = (cell % world.width) * side + side / 2, z = (cell / world.width) * side + side / 2;
        for (int heading = 0; heading < 360; heading += HeadingStep) {
            const Placement camera = view.placeCamera(x, z, heading);
            DisplayClear(0);
            DisplayLock();
            const int64_t writtenBefore = pixelsWritten;
            const auto t0 = Clock::now();
            RenderView(world, camera, render.viewRecord);
            const auto t1 = Clock::now();
            FinishView(world, 0);
            const auto t2 = Clock::now();
            pass.written += pixelsWritten - writtenBefore;
            pass.floor.push_back(fill.timed());
            DisplayUnlock();
            pass.prepare.push_back(Milliseconds(t1 - t0));
            pass.draw.push_back(Milliseconds(t2 - t1));
            pass.whole.push_back(Milliseconds(t2 - t0));
        }
    }
    return pass;
}

// The pixels of the view window.
double ViewPixels() {
    const ViewWindow& w = render.view.window;
    return static_cast<double>(w.right - w.left + 1) * static_cast<double>(w.bottom - w.top + 1);
}

// The pixels written per frame over the pixels of the view.
double Overdraw(const Pass& pass) {
    return static_cast<double>(pass.written) / (ViewPixels() * static_cast<double>(pass.whole.size()));
}

// A pass's frame time over the time the floor fill would take for the
// view's pixels, both from the same moments.
double PerFill(const Pass& pass, int64_t painted) {
    double frames = 0, fills = 0;
    for (size_t i = 0; i < pass.whole.size(); ++i) frames += pass.whole[i], fills += pass.floor[i];
    return frames * static_cast<double>(painted) / (fills * ViewPixels());
}

// One pass warms the caches; of the timed passes the one with the lowest
// mean frame counts, as the memset counts its best batch, so that another
// program's moment on the machine does not. perfill is the passes' median.
void Measure(const char* level, Size size) {
    LevelView view(level, size.width, size.height, false, FullViewSize);
    const std::vector<int32_t> places = Places(view.world());
    FloorFill fill;
    RunPath(view, places, fill);
    DisplayLock();
    const int64_t painted = fill.painted();
    DisplayUnlock();
    Pass best;
    double bestMean = 0, floorMs = 0;
    std::vector<double> perFill;
    for (int pass = 0; pass < TimedPasses; ++pass) {
        Pass timed = RunPath(view, places, fill);
        perFill.push_back(PerFill(timed, painted));
        floorMs += Summary(timed.floor).mean / TimedPasses;
        const double mean = Summary(timed.whole).mean;
        if (pass > 0 && mean >= bestMean) continue;
        best = std::move(timed);
        bestMean = mean;
    }
    const double memsetMs = MemsetMilliseconds();
    const std::vector<double>& whole = best.whole;
    const Figures r = Summary(best.prepare), f = Summary(best.draw), w = Summary(whole);
    std::sort(perFill.begin(), perFill.end());
    std::printf("%-7s %4dx%-4d %6zu  %7.3f %7.3f   %7.3f %7.3f   %8.1f   %7.4f  %7.1f   %6.3f  overdraw=%.3f "
                "perfill=%.2f\n",
                level, size.width, size.height, whole.size(), r.mean, r.p95, f.mean, f.p95, 1000.0 / w.mean, memsetMs,
                w.mean / memsetMs, floorMs * 1e6 / static_cast<double>(painted), Overdraw(best),
                perFill[perFill.size() / 2]);
}

// The size the second argument names, or none.
std::vector<Size> SizesAsked(const std::string& name) {
    if (name.empty()) return {std::begin(Sizes), std::end(Sizes)};
    std::vector<Size> all(std::begin(Sizes), std::end(Sizes));
    all.insert(all.end(), std::begin(OtherSizes), std::end(OtherSizes));
    std::vector<Size> asked;
    for (const Size size : all)
        if (name == std::to_string(size.width) + "x" + std::to_string(size.height)) asked.push_back(size);
    return asked;
}

}  // namespace

int main(int argc, char** argv) {
    platform::Install(std::make_unique<platform::HeadlessPlatform>());
    ConfigureFor(argc > 1 ? argv[1] : ZT_GAME_ROOT);
    std::printf("%-7s %-9s %6s  %-15s   %-15s   %8s   %7s  %7s   %6s\n", "level", "size", "frames", "RenderView ms",
                "FinishView ms", "", "memset", "frame /", "floor");
    std::printf("%-7s %-9s %6s  %7s %7s   %7s %7s   %8s   %7s  %7s   %6s\n", "", "", "", "mean", "p95", "mean", "p95",
                "fps", "ms", "memset", "ns/px");
    try {
        for (const Size size : SizesAsked(argc > 2 ? argv[2] : ""))
            for (const char* level : Levels) Measure(level, size);
    } catch (const GameError& error) {
        std::fprintf(stderr, "%s\n", Trimmed(error.text).c_str());
        return 1;
    }
    platform::Install(nullptr);
    return 0;
}
