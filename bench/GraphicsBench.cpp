// The polygon fills at 640 x 480 against a memset of the whole frame, in
// both pixel formats. Each fill reports ns per pixel drawn and, as
// "xMemset", its cost per pixel over the memset's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>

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
        wall = Filled(256, 0);
        floor = Filled(128, 0);
        keyed = Filled(64, 8);
        glass = Filled(64, 1);
        graphics.floorView = FloorProjection{(32 * 128 * 8192) >> 2, Height / 2, Width / 2};
    }
    ~Screen() {
        for (Sprite* s : {wall, floor, keyed, glass}) freeSprite(s);
        bitmap.reset();
        DisplayUnlock();
    }
    // A square texture with every fourth texel transparent.
    static Sprite* Filled(int16_t size, uint16_t flags) {
        Sprite* s = createSprite(size, size, flags);
        for (int i = 0; i < size * size; ++i) s->pixels[i] = static_cast<uint16_t>(i % 4 == 0 ? 0 : 0x1000 + i);
        return s;
    }
};

// The memset's ns per pixel in each format, measured first.
double memsetNsPerPixel[2] = {0, 0};

// Times one drawing and hands the time to the benchmark; returns it in ns.
template <typename Draw>
double Timed(benchmark::State& state, Draw&& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    benchmark::ClobberMemory();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    return elapsed.count() * 1e9;
}

void Report(benchmark::State& state, double totalNs, int64_t pixelsPerDrawing, bool rgb555) {
    const double perPixel = totalNs / static_cast<double>(state.iterations() * pixelsPerDrawing);
    state.counters["nsPerPixel"] = perPixel;
    if (memsetNsPerPixel[rgb555] > 0) state.counters["xMemset"] = perPixel / memsetNsPerPixel[rgb555];
}

void BM_Memset(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    double total = 0;
    for (auto _ : state)
        total += Timed(state, [] {
            for (int y = 0; y < Height; ++y) std::memset(FrameBufferView.rows[y], 0x11, Width * 2);
        });
    const bool rgb555 = state.range(0) != 0;
    memsetNsPerPixel[rgb555] = total / static_cast<double>(state.iterations() * Width * Height);
    Report(state, total, int64_t{Width} * Height, rgb555);
}

// A wall covering the view at `depth` (fully lit at 400, level 16 at 6300).
void BM_Wall(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    const int32_t depth = static_cast<int32_t>(state.range(1));
    const PolygonVertex v[4] = {{0, 1, depth}, {Width - 1, 1, depth}, {Width - 1, Height - 2, depth}, {0, Height - 2, depth}};
    const TexCoord t[4] = {{0, 0}, {255, 0}, {255, 511}, {0, 511}};
    double total = 0;
    for (auto _ : state) total += Timed(state, [&] { screen.bitmap->fillPolygonLit(v, screen.wall, t, 4); });
    Report(state, total, int64_t{Width} * Height, state.range(0) != 0);
}

// A keyed or translucent sprite covering the view in front of cleared depth.
void BM_Sprite(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    Sprite* sprite = state.range(1) != 0 ? screen.glass : screen.keyed;
    const PolygonVertex v[4] = {{0, 1, 400}, {Width - 1, 1, 400}, {Width - 1, Height - 2, 400}, {0, Height - 2, 400}};
    double total = 0;
    for (auto _ : state) {
        DepthBuffer.clear();
        total += Timed(state, [&] { screen.bitmap->fillPolygonLit(v, sprite, nullptr, 4); });
    }
    Report(state, total, int64_t{Width} * Height, state.range(0) != 0);
}

// A floor from the horizon to the bottom row, fully lit.
void BM_Floor(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    light.LightEdge = 30000;
    const PolygonVertex v[4] = {{-40000, 128, 30000}, {40000, 128, 30000}, {40000, 128, 100}, {-40000, 128, 100}};
    double total = 0;
    for (auto _ : state) total += Timed(state, [&] { screen.bitmap->fillPolygonPerspective(v, screen.floor, nullptr, 4); });
    // Rows below the horizon, the whole width.
    Report(state, total, int64_t{Width} * (Height / 2 - 1), state.range(0) != 0);
}

}  // namespace

BENCHMARK(BM_Memset)->ArgNames({"rgb555"})->Args({0})->Args({1})->UseManualTime();
BENCHMARK(BM_Wall)->ArgNames({"rgb555", "depth"})->Args({0, 400})->Args({1, 400})->Args({0, 6300})->Args({1, 6300})->UseManualTime();
BENCHMARK(BM_Sprite)->ArgNames({"rgb555", "translucent"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->UseManualTime();
BENCHMARK(BM_Floor)->ArgNames({"rgb555"})->Args({0})->Args({1})->UseManualTime();

BENCHMARK_MAIN();
