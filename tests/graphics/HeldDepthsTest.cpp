// Held-back floor depths against writing every run in turn: random runs
// over a few depth rows, mostly in pairs on one row as the floor fill makes
// them, with empty runs between, overlapping each other in every way.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "graphics/DepthBuffer.h"
#include "graphics/HeldDepths.h"

namespace {

constexpr int Width = 64, Height = 8;

std::vector<uint16_t> DepthsAfter(const std::vector<DepthRun>& runs, bool held) {
    DepthBuffer.create(Width, Height);
    HeldDepths depths;
    for (const DepthRun& run : runs) {
        if (held)
            depths.add(run);
        else
            for (int32_t x = run.x; x < run.end; ++x) *DepthAt(x, run.row) = run.depth;
    }
    depths.flush();
    std::vector<uint16_t> result = DepthBuffer.storage;
    DepthBuffer.release();
    return result;
}

TEST(HeldDepthsTest, DepthsEndAsIfEveryRunWereWrittenInTurn) {
    std::mt19937 random(11);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 2000; ++round) {
        std::vector<DepthRun> runs;
        for (int n = pick(0, 8); n > 0; --n) {
            if (pick(0, 5) == 0) {
                runs.push_back(DepthRun{});  // a row that draws nothing
                continue;
            }
            const int row = pick(0, Height / 2 - 1), x = pick(0, Width - 1), end = pick(x, Width);
            const int repeats = pick(1, 3);  // usually two rows share a depth row
            for (int k = 0; k < repeats; ++k) {
                const int kx = k == 0 ? x : pick(0, Width - 1);
                runs.push_back(DepthRun{row, kx, k == 0 ? end : pick(kx, Width), static_cast<uint16_t>(pick(1, 999))});
            }
        }
        ASSERT_EQ(DepthsAfter(runs, true), DepthsAfter(runs, false)) << "round " << round;
    }
}

}  // namespace
