#include <vector>

#include "shell/FrameClock.h"
#include "shell/FrameFigures.h"
#include "shell/Stopwatch.h"
#include "support/TestSupport.h"

namespace {

class TimingTest : public zttest::HeadlessTest {};

TEST_F(TimingTest, StopwatchCountsFromTheFirstStart) {
    machine().setClock(1000);
    TStopwatch watch;
    watch.start();
    machine().advance(50);
    watch.start();  // already running: no effect
    machine().advance(25);
    EXPECT_EQ(watch.elapsed(), 75u);
    watch.stop();
    machine().advance(100);
    EXPECT_EQ(watch.elapsed(), 75u);  // frozen at the stop
    EXPECT_EQ(watch.running, 0);
}

TEST_F(TimingTest, StopWithoutStartKeepsTheOldValue) {
    TStopwatch watch;
    watch.elapsedMs = 33;
    watch.stop();
    EXPECT_EQ(watch.elapsed(), 33u);
    EXPECT_EQ(watch.running, 0);
    watch.reset();
    EXPECT_EQ(watch.elapsed(), 0u);
}

TEST_F(TimingTest, ClockWrapAroundIsHarmless) {
    machine().setClock(0xFFFFFFF0u);
    TStopwatch watch;
    watch.start();
    machine().advance(0x20);
    EXPECT_EQ(watch.elapsed(), 0x20u);
}

TEST_F(TimingTest, TicksAre55Milliseconds) {
    machine().setClock(54);
    EXPECT_EQ(TickClock(), 0u);
    machine().setClock(55 * 7 + 3);
    EXPECT_EQ(TickClock(), 7u);
}

TEST(FrameFiguresTest, RunningAverages) {
    EXPECT_EQ(RunningAverage(10, 3), 6u);
    uint32_t average = 10;
    for (int i = 0; i < 4; ++i) average = RunningAverage(average, 0);
    EXPECT_EQ(average, 0u);
    EXPECT_EQ(RunningAverage(0xFFFFFFFFu, 1), 0u);  // unsigned arithmetic wraps
}

TEST(FrameFiguresTest, FrameRateLine) {
    FrameFiguresData figures;
    EXPECT_EQ(FrameRateText(figures, false), "1000 fps");
    figures = FrameFiguresData{10, 20, 3, 6};
    EXPECT_EQ(FrameRateText(figures, false), "25 fps");
}

// With frames drawn between steps the line counts the frames shown in the
// last whole second.
TEST(FrameFiguresTest, FramesShownPerSecond) {
    FrameFiguresData figures{10, 20, 3, 6};
    EXPECT_EQ(FrameRateText(figures, true), " 0 fps");
    for (uint32_t ms = 1000; ms < 2000; ms += 16) CountShownFrame(figures, ms);  // 63 frames
    EXPECT_EQ(FrameRateText(figures, true), " 0 fps");  // the second is not over
    CountShownFrame(figures, 2000);
    EXPECT_EQ(figures.shownPerSecond, 63u);
    EXPECT_EQ(FrameRateText(figures, true), "63 fps");
    for (uint32_t ms = 2055; ms < 3000; ms += 55) CountShownFrame(figures, ms);  // 18 after the one at 2000
    CountShownFrame(figures, 3000);
    EXPECT_EQ(FrameRateText(figures, true), "19 fps");
}

// 72 frames a second come 13 or 14 ms apart, never drifting; a clock more
// than a frame behind starts again instead of drawing the frames it missed.
TEST(FrameClockTest, FramesAtASteadyRate) {
    FrameClock clock;
    clock.start(72, 1000);
    std::vector<uint32_t> dues;
    uint32_t now = 1000;
    while (dues.size() < 8) {
        if (clock.due(now)) {
            dues.push_back(now);
            clock.drawn(now);
        }
        ++now;
    }
    EXPECT_EQ(dues, (std::vector<uint32_t>{1000, 1013, 1027, 1041, 1055, 1069, 1083, 1097}));
    EXPECT_EQ(clock.untilDue(1100), 11u);
    EXPECT_EQ(clock.untilDue(1111), 0u);

    clock.drawn(1300);  // the frame due at 1111, 189 ms late: the next is a period on
    EXPECT_FALSE(clock.due(1312));
    EXPECT_TRUE(clock.due(1313));
    EXPECT_EQ(clock.untilDue(1301), 12u);
}

TEST(FrameClockTest, TheRateIsMaxFpsElseTheRefreshElseSixty) {
    EXPECT_EQ(SmoothFrameRate(0, 0), 60);
    EXPECT_EQ(SmoothFrameRate(0, 144), 144);
    EXPECT_EQ(SmoothFrameRate(35, 144), 35);
    EXPECT_EQ(SmoothFrameRate(250, 0), 250);
}

}  // namespace
