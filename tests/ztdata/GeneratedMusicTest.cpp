// The music the build made beside the game, decoded with the reference
// decoder: six mono tracks at the mixer's rate, each from one to one and a
// half minutes long, each its own piece, heard from start to end without a
// gap and never clipping; and "cd.dat", read with the game's own reader,
// gives the menu track 1 and level n track n + 1.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FileBytes.h"
#include "VorbisDecoding.h"
#include "audio/CdTrackTable.h"

namespace {

constexpr int Tracks = 6;
constexpr size_t Second = 22050;  // samples
// The longest fade at the end of a track: its last seconds may be quiet.
constexpr size_t FadeSeconds = 5;

std::string TrackPath(int track) {
    char name[32];
    std::snprintf(name, sizeof name, "/music/track%02d.ogg", track);
    return ZTDATA_GAME + std::string(name);
}

double Decibels(const std::vector<short>& samples, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += (samples[i] / 32768.0) * (samples[i] / 32768.0);
    return 10 * std::log10(sum / static_cast<double>(count) + 1e-12);
}

class BuiltTrack : public ::testing::TestWithParam<int> {};

TEST_P(BuiltTrack, IsMonoOggVorbisAtTheMixersRateOfOneToOneAndAHalfMinutes) {
    const DecodedVorbis track = DecodeVorbisFile(TrackPath(GetParam()));
    ASSERT_TRUE(track.opened);
    EXPECT_EQ(track.rate, 22050);
    EXPECT_EQ(track.channels, 1);
    const double seconds = static_cast<double>(track.samples.size()) / Second;
    EXPECT_GE(seconds, 60);
    EXPECT_LE(seconds, 90);
}

TEST_P(BuiltTrack, IsHeardEverySecondUntilItsFadeAndNeverClips) {
    const DecodedVorbis track = DecodeVorbisFile(TrackPath(GetParam()));
    ASSERT_GT(track.samples.size(), (FadeSeconds + 1) * Second);
    int peak = 0;
    for (short sample : track.samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_LT(peak, 0.9 * 32767);
    for (size_t second = 0; second + FadeSeconds < track.samples.size() / Second; ++second)
        EXPECT_GT(Decibels(track.samples, second * Second, Second), -40) << "second " << second;
    EXPECT_GT(Decibels(track.samples, 0, track.samples.size()), -22);
}

INSTANTIATE_TEST_SUITE_P(Music, BuiltTrack, ::testing::Range(1, Tracks + 1));

TEST(BuiltMusic, EveryTrackIsAPieceOfItsOwn) {
    for (int track = 1; track <= Tracks; ++track)
        for (int other = 1; other < track; ++other)
            EXPECT_FALSE(ReadFileBytes(TrackPath(track)) == ReadFileBytes(TrackPath(other))) << track << " " << other;
}

TEST(BuiltMusic, TheTableGivesTheMenuTrackOneAndEachLevelAWholeTrackOfItsOwn) {
    CdTrackTable table;
    for (CdTrackEntry& entry : table.entries) entry.fill(-1);
    std::ifstream file(ZTDATA_GAME + std::string("/cd.dat"));
    ASSERT_TRUE(file.is_open());
    ReadTrackTable(file, table);
    // Levels 6 to 10 go round the level tracks again.
    const int16_t starts[CdTrackEntries] = {1, 2, 3, 4, 5, 6, 2, 3, 4, 5, 6};
    for (size_t entry = 0; entry < CdTrackEntries; ++entry) {
        const int16_t start = starts[entry];
        EXPECT_EQ(table.entries[entry], (CdTrackEntry{start, 0, 0, static_cast<int16_t>(start + 1), 0, 0})) << entry;
        EXPECT_TRUE(std::filesystem::exists(TrackPath(start))) << entry;
    }
}

}  // namespace
