// The music's synthesis: notes as sums of sines, band-limited and alike
// whichever way they are played, the echo and the reverberation, the
// seeded noises of the percussion and the mastering of a finished track.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Echo.h"
#include "Mastering.h"
#include "Percussion.h"
#include "Reverb.h"
#include "Timbre.h"

namespace {

// Counts sign changes between neighbours in [from, to).
int ZeroCrossings(const Signal& signal, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += (signal[i - 1] < 0) != (signal[i] < 0);
    return crossings;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::fabs(sample));
    return peak;
}

float LargestDifference(const Signal& a, const Signal& b) {
    // A difference in length counts too, so signals of unequal length are always at least 1 apart.
    float largest = std::fabs(static_cast<float>(a.size()) - static_cast<float>(b.size()));
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

double Energy(const Signal& signal, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += signal[i] * signal[i];
    return sum;
}

TEST(Timbre, ANoteHasItsPitchLengthAndReleaseAndBeginsAndEndsInSilence) {
    // One sine at the note's frequency with amplitude 0.5. The third value lengthens the note by
    // 0.2 s, so a 1 s note renders as 1.2 s.
    const Timbre sine{{{1, 0.5}}, 0.01, 0.2};
    const Signal note = RenderNote(sine, 441, 1.0);
    ASSERT_EQ(note.size(), SamplesIn(1.2));
    EXPECT_NEAR(ZeroCrossings(note, 0, SamplesIn(1.0)), 882, 2);
    EXPECT_NEAR(Peak(note), 0.5f, 0.01f);
    // The first sample is exactly zero and the last is below 1e-4.
    EXPECT_EQ(note.front(), 0.0f);
    EXPECT_LT(std::fabs(note.back()), 1e-4f);
}

// A steady timbre is played from a wavetable, a decaying one sine by sine:
// the two sound the same.
TEST(Timbre, SteadyAndDecayingSinesSoundAlike) {
    Timbre steady{{{0.5, 0.3}, {1, 1}, {2, 0.5}, {3, 0.25}}, 0.05, 0.3, {-7, 0, 7}};
    Timbre barelyDecaying = steady;
    // A decay of 1e-9 sends the note down the decaying path while it barely fades, so both should
    // render within 1e-3 of each other.
    for (Sine& sine : barelyDecaying.sines) sine.decay = 1e-9;
    EXPECT_LT(LargestDifference(RenderNote(steady, 220, 0.5), RenderNote(barelyDecaying, 220, 0.5)), 1e-3f);
}

TEST(Timbre, SinesAboveTheHighestFrequencyAreLeftOut) {
    const Timbre pure{{{1, 1}}, 0.01, 0.1};
    const Timbre withOvertone{{{1, 1}, {12, 1}}, 0.01, 0.1};
    // At 1000 Hz the twelfth multiple, 12 kHz, is dropped and the notes are identical. At 500 Hz
    // it is 6 kHz, kept, and the notes differ by more than 0.5.
    EXPECT_EQ(LargestDifference(RenderNote(pure, 1000, 0.2), RenderNote(withOvertone, 1000, 0.2)), 0.0f);
    EXPECT_GT(LargestDifference(RenderNote(pure, 500, 0.2), RenderNote(withOvertone, 500, 0.2)), 0.5f);
}

TEST(Echo, RepeatsAfterTheDelayEachTimeQuieter) {
    Signal click(SamplesIn(1.0));
    click[0] = 1;
    // The click is followed by 0.5 s more, so the signal grows from 1.0 to 1.5 s; the first
    // setting, 0.1, is the delay used below.
    AddEcho(click, EchoSettings{0.1, 0.5, 0.5}, 0.5);
    ASSERT_EQ(click.size(), SamplesIn(1.5));
    const size_t delay = SamplesIn(0.1);
    // Nothing sounds between the click and its first repeat.
    EXPECT_EQ(Energy(click, 1, delay), 0);
    // The loop's low-pass smears each repeat but keeps its sum.
    double first = 0, second = 0;
    for (size_t i = delay; i < 2 * delay; ++i) first += click[i];
    for (size_t i = 2 * delay; i < 3 * delay; ++i) second += click[i];
    // Each delay window holds one repeat, whose sum halves each time: 0.5, then 0.25.
    EXPECT_NEAR(first, 0.5, 0.01);
    EXPECT_NEAR(second, 0.25, 0.01);
}

TEST(Reverb, AClickRingsOnAndDiesAway) {
    Signal click(SamplesIn(0.5));
    click[0] = 1;
    // The 2.5 s tail after a 0.5 s click gives 3.0 s in all.
    AddReverb(click, Room{0.8, 0.4, 0.5}, 2.5);
    ASSERT_EQ(click.size(), SamplesIn(3.0));
    const double early = Energy(click, SamplesIn(0.1), SamplesIn(0.5)), late = Energy(click, SamplesIn(2.5), SamplesIn(2.9));
    EXPECT_GT(early, 1e-3);
    // The energy between 2.5 and 2.9 s must be under a hundredth of that between 0.1 and 0.5 s.
    EXPECT_LT(late, early / 100);
}

TEST(Percussion, TheSameSeedMakesTheSameSound) {
    // The sounds come from a seed: equal seeds give equal samples, and another seed gives others.
    EXPECT_EQ(Snare(7), Snare(7));
    EXPECT_NE(Snare(7), Snare(8));
    EXPECT_EQ(Wind(1.0, 3), Wind(1.0, 3));
    EXPECT_EQ(Drum(120, 50, 9, 5), Drum(120, 50, 9, 5));
    EXPECT_GT(Peak(Drip(1000)), 0.5f);
}

TEST(Mastering, CutsTheSilenceAtTheEndAndBringsTheTrackToOneLoudness) {
    Signal quiet(SamplesIn(2.0));
    // Two seconds of a sine of amplitude 0.01; the track then adds one second of silence.
    for (size_t i = 0; i < quiet.size(); ++i) quiet[i] = 0.01f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    Signal track = quiet;
    track.resize(quiet.size() + SamplesIn(1.0));
    Master(track, 0.5);
    // The trailing silence is cut to within 100 samples of where the sine ends.
    EXPECT_LE(track.size(), quiet.size());
    EXPECT_GT(track.size(), quiet.size() - 100);
    const double rms = std::sqrt(Energy(track, 0, track.size()) / static_cast<double>(track.size()));
    // Whatever its input level, the track comes out at an RMS near 0.13.
    EXPECT_NEAR(rms, 0.13, 0.01);
    // The last sample is exactly zero.
    EXPECT_EQ(track.back(), 0.0f);
}

TEST(Mastering, BendsLoudPeaksBelowTheCeiling) {
    Signal track(SamplesIn(2.0));
    for (size_t i = 0; i < track.size(); ++i) track[i] = 0.05f * static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    // Spikes every 2000 samples, alternately +1 and -1, stand over a quiet sine.
    for (size_t i = 0; i < track.size(); i += 2000) track[i] = i % 4000 == 0 ? 1.0f : -1.0f;
    Master(track, 0.1);
    EXPECT_LE(Peak(track), MasterCeiling);
    // The peaks are bent just under the ceiling, not squashed far below it.
    EXPECT_GT(Peak(track), 0.7f);
}

}  // namespace
