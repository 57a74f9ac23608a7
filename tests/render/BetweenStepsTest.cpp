// Placing things between two logic steps: the fixed-point fractions, the
// camera and the look, the sliding pictures and the record history.

#include <gtest/gtest.h>

#include "render/InBetweenView.h"
#include "render/Interpolation.h"
#include "render/SlidesBetween.h"

namespace {

constexpr int32_t Quarter = FractionOne / 4;
constexpr int32_t Half = FractionOne / 2;

// The expected values match the elapsed share of the span in 65536ths, rounded down: 14 of 55
// gives 14 × 65536 / 55 = 16681.9, so 16681. Time past the span holds at FractionOne, negative
// time at 0, and a zero span counts as already finished.
TEST(BetweenStepsTest, FractionsOfTheTick) {
    const struct {
        int64_t elapsed, span;
        int32_t fraction;
    } cases[] = {
        {0, 55, 0},           {14, 55, 16681},  {27, 55, 32172},  {54, 55, 64344}, {55, 55, FractionOne},
        {80, 55, FractionOne}, {-3, 55, 0},      {10, 0, FractionOne},
    };
    for (const auto& c : cases) EXPECT_EQ(FractionOf(c.elapsed, c.span), c.fraction) << c.elapsed << "/" << c.span;
}

// Halfway from 5 to 6 is 5.5, which the case expects to round up to 6, while a quarter (5.25)
// stays at 5. The last case spans 4000000000, more than int32_t holds, so a quarter of the way
// must still come out at -1000000000.
TEST(BetweenStepsTest, PositionsAtZeroAQuarterAHalfAndOne) {
    const struct {
        int32_t a, b;
        int32_t at[4];  // 0, 1/4, 1/2, 1
    } cases[] = {
        {0, 100, {0, 25, 50, 100}},
        {100, 0, {100, 75, 50, 0}},
        {-620, -700, {-620, -640, -660, -700}},
        {5, 6, {5, 5, 6, 6}},  // half a unit rounds up
        {7, 7, {7, 7, 7, 7}},
        {-2000000000, 2000000000, {-2000000000, -1000000000, 0, 2000000000}},
    };
    for (const auto& c : cases) {
        const int32_t fractions[4] = {0, Quarter, Half, FractionOne};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Lerp(c.a, c.b, fractions[i]), c.at[i]) << c.a << " to " << c.b << " at " << i;
    }
}

// Headings turn through the shorter arc and wrap past 359: from 340 to 20 the turn is 40, so a
// quarter is 350. A tie of exactly 180 turns upward, so 0 to 180 passes 90 and 180 to 0 passes
// 270.
TEST(BetweenStepsTest, HeadingsTurnTheShorterWayRound) {
    const struct {
        int16_t a, b;
        int32_t fraction;
        int16_t heading;
    } cases[] = {
        {350, 10, Half, 0},    {10, 350, Half, 0},     {359, 0, Half, 0},   {0, 359, Half, 0},
        {359, 0, Quarter, 359}, {340, 20, Quarter, 350}, {20, 340, Quarter, 10}, {90, 120, Half, 105},
        {0, 180, Half, 90},    {180, 0, Half, 270},    {300, 300, Half, 300}, {350, 10, FractionOne, 10},
        {350, 10, 0, 350},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LerpHeading(c.a, c.b, c.fraction), c.heading) << c.a << " to " << c.b << " at " << c.fraction;
}

// Builds a step record from just the values the camera and look functions read. The y coordinate
// is fixed because none of the cases test it.
StepRecord Step(int32_t x, int32_t z, int16_t heading, int16_t horizon, uint16_t relocations = 0) {
    // This static int exists only to give the player pointer a stable address. Every record built
    // here shares that address, so they all count as the same player.
    static const int player = 0;
    StepRecord step;
    step.camera.x = x;
    step.camera.y = -560;
    step.camera.z = z;
    step.camera.heading = heading;
    step.horizonShift = horizon;
    step.player = reinterpret_cast<const GameObject*>(&player);
    step.playerRelocations = relocations;
    return step;
}

// Looking between the limits never looks past them; a camera put down
// somewhere new (a respawn, a teleport, another level's player) is drawn
// where it is.
TEST(BetweenStepsTest, TheCameraAndTheLookBetweenStepsAndWhereTheyJump) {
    // From 350 to 20 the shorter turn is 30, so halfway is 365, which wraps to 5. The horizon runs
    // from -66 to 66, giving -33 at a quarter and 0 at a half.
    const StepRecord down = Step(1000, 2000, 350, -66);
    const StepRecord up = Step(1100, 1800, 20, 66);
    for (int32_t fraction = 0; fraction <= FractionOne; fraction += FractionOne / 16) {
        const int16_t horizon = HorizonBetween(down, up, fraction);
        EXPECT_GE(horizon, -66);
        EXPECT_LE(horizon, 66);
    }
    EXPECT_EQ(HorizonBetween(down, up, Quarter), -33);
    EXPECT_EQ(HorizonBetween(down, up, Half), 0);
    const Placement half = CameraBetween(down, up, Half);
    EXPECT_EQ(half.x, 1050);
    EXPECT_EQ(half.z, 1900);
    EXPECT_EQ(half.heading, 5);

    // Two ways a step can jump: the player's relocation count changes, or the record names a
    // different player object. Either way the camera goes straight to the later record's place,
    // heading and horizon at any fraction.
    StepRecord moved = up;
    moved.playerRelocations = 1;
    StepRecord other = up;
    static const int otherPlayer = 0;
    other.player = reinterpret_cast<const GameObject*>(&otherPlayer);
    for (const StepRecord* jumped : {&moved, &other}) {
        const Placement camera = CameraBetween(down, *jumped, Quarter);
        EXPECT_EQ(camera.x, 1100);
        EXPECT_EQ(camera.z, 1800);
        EXPECT_EQ(camera.heading, 20);
        EXPECT_EQ(HorizonBetween(down, *jumped, Quarter), 66);
    }
}

// Positions are in 256ths of a step. A door closing from 2 to 1 at a quarter sits at 512 − 64 =
// 448. A wrapping liquid going from 29 to 0 moves one step forward, past 29.
TEST(BetweenStepsTest, SlidingPicturesMoveOneStepOrNone) {
    const struct {
        int16_t period, before, after;
        bool wraps;
        int32_t fraction;
        bool moved;
        int32_t position;  // 256ths of a step
    } cases[] = {
        {4, 0, 1, false, Half, true, 128},            // a door opening
        {4, 2, 1, false, Quarter, true, 448},         // closing
        {4, 3, 4, false, FractionOne, true, 1024},    // open
        {30, 29, 0, true, Half, true, 29 * 256 + 128},  // a liquid flowing round
        {30, 28, 29, true, 0, true, 28 * 256},
        {2, 1, 0, false, Half, true, 128},            // a door does not wrap: it closes
        {4, 0, 3, false, Half, false, 0},             // snapped
        {4, 2, 2, false, Half, false, 0},             // still
        {30, 0, 29, true, Half, false, 0},            // no flow runs backward round
    };
    // Cases with moved false skip the position check, because a snap or a still picture has no
    // position between steps to test.
    for (const auto& c : cases) {
        const SlideRecord before{nullptr, c.period, c.before, c.wraps};
        const SlideRecord after{nullptr, c.period, c.after, c.wraps};
        const SlidPosition slid = SlideBetween(before, after, c.fraction);
        EXPECT_EQ(slid.moved, c.moved) << c.before << " to " << c.after;
        if (c.moved) {
            EXPECT_EQ(slid.position, c.position) << c.before << " to " << c.after;
        }
    }
}

// The first commit fills both slots, so the previous record equals the latest. After that, each
// commit shifts latest into previous.
TEST(BetweenStepsTest, ARecordStandsAloneAfterTheHistoryIsForgotten) {
    MotionHistory motion;
    motion.next().camera.x = 10;
    motion.commit();
    EXPECT_EQ(motion.previous().camera.x, 10);  // the first record is both
    EXPECT_EQ(motion.latest().camera.x, 10);
    motion.next().camera.x = 20;
    motion.commit();
    EXPECT_EQ(motion.previous().camera.x, 10);
    EXPECT_EQ(motion.latest().camera.x, 20);
    motion.next().camera.x = 30;
    motion.commit();
    EXPECT_EQ(motion.previous().camera.x, 20);
    EXPECT_EQ(motion.latest().camera.x, 30);
    // After forget, the next commit again stands alone as both previous and latest. Nothing is
    // then blended with the record from before the forget.
    motion.forget();
    motion.next().camera.x = 40;
    motion.commit();
    EXPECT_EQ(motion.previous().camera.x, 40);
    EXPECT_EQ(motion.latest().camera.x, 40);
}

}  // namespace
