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

}  // namespace
