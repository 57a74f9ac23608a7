// The polygon fills at 640 x 480 against a memset of the whole frame, in
// both pixel formats. Each fill reports ns per pixel drawn and, as
// "xMemset", its cost per pixel over that of a memset of the frame timed
// after each drawing; BM_Memset times the memset alone.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

#include "common/FloorFill.h"
#include "graphics/DepthBuffer.h"
#include "graphics/FrameBufferView.h"
#include "graphics/GraphicsState.h"
#include "graphics/ScreenBitmap.h"
#include "platform/headless/HeadlessPlatform.h"
#include "resources/Sprite.h"
#include "shell/Display.h"
#include "world/LightTables.h"

namespace {

constexpr int Width = 640, Height = 480;

struct Screen {
    std::unique_ptr<ScreenBitmap> bitmap;
    Sprite* wall = nullptr;
    Sprite* keyed = nullptr;
    Sprite* glass = nullptr;
    Sprite* floor = nullptr;

    explicit Screen(bool rgb555) {
        auto machine = std::make_unique<platform::HeadlessPlatform>();
        machine->rgb555 = rgb555;
        platform::Install(std::move(machine));
        display.reset();
        graphics.reset();
        light.reset();
        DisplayStart(1);
        bitmap = std::make_unique<ScreenBitmap>(DisplaySetMode(Width, Height, 16));
        bitmap->setClip(0, 0, Width, Height);
        DisplayLock();
        wall = bench::FilledTexture(256, 0);
        floor = bench::FilledTexture(128, 0);
        keyed = bench::FilledTexture(64, 8);
        glass = bench::FilledTexture(64, 1);
        graphics.floorView = FloorProjection{(32 * 128 * 8192) >> 2, Height / 2, Width / 2};
    }
    ~Screen() {
        for (Sprite* s : {wall, floor, keyed, glass}) freeSprite(s);
        bitmap.reset();
        DisplayUnlock();
    }
};

// A memset of the whole frame, the baseline.
void FillFrame() {
    for (int y = 0; y < Height; ++y) std::memset(FrameBufferView.rows[y], 0x11, Width * 2);
}

// Times one drawing; returns the time in ns.
template <typename Draw>
double Timed(Draw&& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    benchmark::ClobberMemory();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() * 1e9;
}

// Runs the benchmark's iterations of `draw` (after `prepare`, untimed), each
// followed by a memset of the frame, and reports ns per pixel of `pixels`
// pixels per drawing and, as "xMemset", that over the memset's ns per pixel
// in the same iterations: the machine is shared, and a memset timed beside
// the drawing meets the same load.
template <typename Prepare, typename Draw>
void Measure(benchmark::State& state, int64_t pixels, Prepare&& prepare, Draw&& draw) {
    double drawing = 0, memset = 0;
    for (auto _ : state) {
        prepare();
        const double ns = Timed(draw);
        state.SetIterationTime(ns * 1e-9);
        drawing += ns;
        memset += Timed(FillFrame);
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double perPixel = drawing / (iterations * static_cast<double>(std::max<int64_t>(pixels, 1)));
    state.counters["nsPerPixel"] = perPixel;
    if (memset > 0) state.counters["xMemset"] = perPixel / (memset / (iterations * Width * Height));
}

template <typename Draw>
void Measure(benchmark::State& state, int64_t pixels, Draw&& draw) {
    Measure(state, pixels, [] {}, draw);
}

void BM_Memset(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    double total = 0;
    for (auto _ : state) {
        const double ns = Timed(FillFrame);
        state.SetIterationTime(ns * 1e-9);
        total += ns;
    }
    state.counters["nsPerPixel"] = total / (static_cast<double>(state.iterations()) * Width * Height);
}

// A wall covering the view at `depth` (fully lit at 400, level 16 at 6300).
void BM_Wall(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    const int32_t depth = static_cast<int32_t>(state.range(1));
    const PolygonVertex v[4] = {{0, 1, depth}, {Width - 1, 1, depth}, {Width - 1, Height - 2, depth}, {0, Height - 2, depth}};
    const TexCoord t[4] = {{0, 0}, {255, 0}, {255, 511}, {0, 511}};
    Measure(state, int64_t{Width} * Height, [&] { screen.bitmap->fillPolygonLit(v, screen.wall, t, 4); });
}

// A keyed or translucent sprite covering the view in front of cleared depth.
void BM_Sprite(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    Sprite* sprite = state.range(1) != 0 ? screen.glass : screen.keyed;
    const PolygonVertex v[4] = {{0, 1, 400}, {Width - 1, 1, 400}, {Width - 1, Height - 2, 400}, {0, Height - 2, 400}};
    Measure(
        state, int64_t{Width} * Height, [] { DepthBuffer.clear(); },
        [&] { screen.bitmap->fillPolygonLit(v, sprite, nullptr, 4); });
}

// A floor from the horizon to the bottom row, fully lit, as wide as the
// view in every row (see FloorFill.h).
void BM_Floor(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    light.LightEdge = bench::FloorFarDepth;
    const auto draw = [&] { screen.bitmap->fillPolygonPerspective(bench::FloorQuad, screen.floor, nullptr, 4); };
    Measure(state, bench::PaintedPixels(Width, Height, draw), draw);
}

}  // namespace

BENCHMARK(BM_Memset)->ArgNames({"rgb555"})->Args({0})->Args({1})->UseManualTime();
BENCHMARK(BM_Wall)->ArgNames({"rgb555", "depth"})->Args({0, 400})->Args({1, 400})->Args({0, 6300})->Args({1, 6300})->UseManualTime();
BENCHMARK(BM_Sprite)->ArgNames({"rgb555", "translucent"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->UseManualTime();
BENCHMARK(BM_Floor)->ArgNames({"rgb555"})->Args({0})->Args({1})->UseManualTime();

BENCHMARK_MAIN();
