// The rows of a floor edge against the plain formulas, one row at a time
// and eight at a time: random mappings and runs, from the figures a view
// gives up to numbers that wrap around 32 bits, with rows that pass the
// horizon (row 0 counts as 1) and a quotient outside 32 bits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>

#include "graphics/FloorEdgeRows.h"
#include "support/TestSupport.h"

namespace {

int32_t Wrap(int64_t n) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n))); }

// (b column + a) / r + c in 32-bit wrapping arithmetic, held to 0 .. w1.
int32_t PlainTexel(int32_t b, int32_t column, int32_t a, int32_t r, int32_t c, int32_t w1) {
    const int32_t n = Wrap(int64_t{b} * column + a);
    return std::clamp(Wrap(Wrap(int64_t{n} / r) + int64_t{c}), 0, w1);
}

void ExpectPlainRows(const FloorMapping& m, const EdgeRun& run, int32_t count, const EdgeRows& rows, int32_t at) {
    for (int32_t k = 0; k < count; ++k) {
        int32_t r = Wrap(run.ra + int64_t{k} * run.rowStep);
        if (r == 0) r = 1;
        const int32_t column = Wrap(run.sxa + int64_t{k} * run.dsx) >> 15;
        const int32_t i = at + k;
        ASSERT_EQ(rows.x[i], static_cast<int16_t>(Wrap(int64_t{column} + m.centre))) << "row " << k;
        ASSERT_EQ(rows.u[i], PlainTexel(m.B, column, m.A, r, m.C, m.W1)) << "row " << k;
        ASSERT_EQ(rows.v[i], PlainTexel(m.E, column, m.D, r, m.F, m.W1)) << "row " << k;
        ASSERT_EQ(rows.depth[i], Wrap(run.z + int64_t{k} * run.dz) >> 16) << "row " << k;
    }
}

class FloorEdgeRowsTest : public ::testing::TestWithParam<bool> {
protected:
    std::mt19937 random{31};
    int32_t any() { return static_cast<int32_t>(random()); }
    int32_t pick(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random); }
    // Mostly numbers of the size a view gives, now and then any 32 bits.
    int32_t figure(int32_t limit) { return pick(0, 9) == 0 ? any() : pick(-limit, limit); }

    void record(const FloorMapping& m, const EdgeRun& run, int32_t count, EdgeRows& rows, int32_t at) {
        const zttest::WideVectorsFor width(GetParam());
        RecordEdgeRows(m, run, count, rows, at);
    }
};

TEST_P(FloorEdgeRowsTest, RowsFollowThePlainFormulas) {
    if (GetParam() && !ProcessorHasWideVectors()) GTEST_SKIP() << "the processor has no AVX2";
    auto rows = std::make_unique<EdgeRows>();
    for (int round = 0; round < 3000; ++round) {
        const FloorMapping m{figure(1 << 24), figure(1 << 12), figure(1 << 12), figure(1 << 24),
                             figure(1 << 12), figure(1 << 12), pick(0, 255),  figure(1024)};
        const int32_t rowStep = pick(0, 1) ? 1 : -1;
        const EdgeRun run{figure(400), rowStep, figure(1 << 26), figure(1 << 20), figure(1 << 28), figure(1 << 24)};
        // Now and then a run that ends at the last entries.
        const int32_t at = pick(0, 9) == 0 ? MaxFloorRows - pick(1, 10) : pick(0, 100);
        const int32_t count = pick(0, std::min(round % 3 == 0 ? 20 : MaxFloorRows, MaxFloorRows - at));
        std::fill_n(rows->u, MaxFloorRows, -7);
        record(m, run, count, *rows, at);
        ExpectPlainRows(m, run, count, *rows, at);
        if (at > 0) {
            ASSERT_EQ(rows->u[at - 1], -7) << "an entry before the run was written";
        }
        // Entries up to at + 7 are the run's to use.
        if (std::max(at + count, at + 8) < MaxFloorRows) {
            ASSERT_EQ(rows->u[std::max(at + count, at + 8)], -7) << "an entry after the run was written";
        }
    }
}

TEST_P(FloorEdgeRowsTest, QuotientOutside32BitsDoesNotStopTheProgram) {
    if (GetParam() && !ProcessorHasWideVectors()) GTEST_SKIP() << "the processor has no AVX2";
    auto rows = std::make_unique<EdgeRows>();
    // Column 0, row -1: u = INT32_MIN / -1 + C with C = 5, held to 0.
    const FloorMapping m{INT32_MIN, 0, 5, 0, 0, 0, 255, 0};
    const EdgeRun run{-1, 1, 0, 0, 0, 0};
    record(m, run, 1, *rows, 0);
    ExpectPlainRows(m, run, 1, *rows, 0);
}

INSTANTIATE_TEST_SUITE_P(BothWidths, FloorEdgeRowsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Wide" : "Narrow"; });

}  // namespace
