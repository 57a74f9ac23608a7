/*
 * Tests music played from a folder of numbered track files. openMusic needs at least one track
 * file to be present, playMusic plays a stretch from a start track and position up to an end track
 * and position, and every error code has a text from musicErrorText. On the disk driver each track
 * is one constant level, so counting samples at that level in the output shows how much of each
 * track was played. `hear` runs the open, play, run and close steps in that order, and closing
 * leaves the output file complete.
 */
#include <string>
#include <vector>

#include "SdlAudioMachine.h"

namespace zttest {
namespace {

using platform::MusicOk;
using platform::MusicStretch;

// One second of samples at the device rate.
constexpr size_t Second = 22050;  // samples

std::vector<int16_t> Join(std::vector<int16_t> first, const std::vector<int16_t>& second) {
    // `first` is taken by value so it can be appended to and returned.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class SdlAudioMusicTest : public SdlAudioMachine {
protected:
    void track(const std::string& name, const std::vector<int16_t>& samples) {
        WriteFile(dir.path() / name, WaveFile(samples));
    }
    // Plays `stretch` for `ms` and closes the music; what was heard.
    std::vector<int16_t> hear(const MusicStretch& stretch, uint32_t ms) {
        EXPECT_EQ(machine.openMusic(dir.folder()), MusicOk);
        EXPECT_EQ(machine.playMusic(stretch), MusicOk);
        run(ms);
        EXPECT_EQ(machine.closeMusic(), MusicOk);
        return output();
    }
};

TEST_F(SdlAudioMusicTest, OpensOnlyAFolderWithATrackFile) {
    useDriver("dummy");
    // An empty folder gives error 1.
    EXPECT_EQ(machine.openMusic(dir.folder()), 1);
    EXPECT_EQ(machine.musicErrorText(1), "No music tracks in the folder");
    WriteFile(dir.path() / "track1.wav", WaveFile(Level(1, 100)));
    WriteFile(dir.path() / "track07.mp3", WaveFile(Level(1, 100)));
    // Neither the one-digit name nor the .mp3 name counts as a track, so the open still gives 1.
    EXPECT_EQ(machine.openMusic(dir.folder()), 1);
    // Error 3 is returned while the music is not open, for play, stop and close alike.
    EXPECT_EQ(machine.playMusic(MusicStretch{7, 0, 0, 8, 0, 0}), 3);
    EXPECT_EQ(machine.musicErrorText(3), "The music device is not open");
    EXPECT_EQ(machine.stopMusic(), 3);
    EXPECT_EQ(machine.closeMusic(), 3);

    // An empty, upper-case TRACK07.FLAC is enough for the open, so names match regardless of case
    // and contents are not read at open.
    WriteFile(dir.path() / "TRACK07.FLAC", "");
    EXPECT_EQ(machine.openMusic(dir.folder()), MusicOk);
    // Track 3 does not exist, which gives error 2.
    EXPECT_EQ(machine.playMusic(MusicStretch{3, 0, 0, 4, 0, 0}), 2);
    EXPECT_EQ(machine.musicErrorText(2), "No such music track");
    EXPECT_EQ(machine.stopMusic(), MusicOk);
    EXPECT_EQ(machine.closeMusic(), MusicOk);
    // A second close finds the music already shut and gives 3.
    EXPECT_EQ(machine.closeMusic(), 3);
    // Code 0 (MusicOk) has an empty text.
    EXPECT_EQ(machine.musicErrorText(0), "");
}

TEST_F(SdlAudioMusicTest, WithoutASoundCardTheMusicIsOff) {
    useDriver("no-such-driver");
    track("track01.wav", Level(1000, Second));
    const int32_t error = machine.openMusic(dir.folder());
    EXPECT_NE(error, MusicOk);
    EXPECT_NE(machine.musicErrorText(error), "");
    // After a failed open, the music behaves as not open.
    EXPECT_EQ(machine.playMusic(MusicStretch{1, 0, 0, 2, 0, 0}), 3);
    EXPECT_EQ(machine.closeMusic(), 3);
}

TEST_F(SdlAudioMusicTest, AFileThatIsNoMusicSaysWhy) {
    useDriver("dummy");
    WriteFile(dir.path() / "track01.ogg", "not music at all");
    ASSERT_EQ(machine.openMusic(dir.folder()), MusicOk);
    const int32_t error = machine.playMusic(MusicStretch{1, 0, 0, 2, 0, 0});
    EXPECT_NE(error, MusicOk);
    const std::string text = machine.musicErrorText(error);
    // rfind at position 0 tests for the prefix, and the next line checks that a reason follows it.
    EXPECT_EQ(text.rfind("The music track cannot be played: ", 0), 0u) << text;
    EXPECT_GT(text.size(), std::string("The music track cannot be played: ").size());
}

TEST_F(SdlAudioMusicTest, WholeTracksPlayOneAfterTheOtherUpToTheEndTrack) {
    useDriver("disk");
    track("track01.wav", Level(1000, Second / 2));
    track("track02.wav", Level(2000, Second / 2));
    track("track03.wav", Level(3000, Second / 2));
    // Tracks 1 and 2 play whole; the end track 3 is not played, and 2000 ms is far more than the 1
    // s the first two take.
    const std::vector<int16_t> heard = hear(MusicStretch{1, 0, 0, 3, 0, 0}, 2000);
    EXPECT_EQ(CountNear(heard, 1000), Second / 2);
    EXPECT_EQ(CountNear(heard, 2000), Second / 2);
    EXPECT_EQ(CountNear(heard, 3000), 0u);
}

TEST_F(SdlAudioMusicTest, AStretchStartsAndEndsInsideTracks) {
    useDriver("disk");
    track("track01.wav", Join(Level(1000, Second), Level(1500, Second)));
    track("track02.wav", Join(Level(2000, Second), Level(2500, Second)));
    // The third and sixth fields place the start and the end one second into tracks 1 and 2, so
    // the 1000 second is skipped and the 2500 second is cut off.
    const std::vector<int16_t> heard = hear(MusicStretch{1, 0, 1, 2, 0, 1}, 2600);
    EXPECT_EQ(CountNear(heard, 1000), 0u);
    EXPECT_EQ(CountNear(heard, 1500), Second);
    // An end inside a track is found within a mix of the device or two.
    EXPECT_NEAR(static_cast<double>(CountNear(heard, 2000)), Second, Second / 10);
    EXPECT_LE(CountNear(heard, 2500), Second / 10);
}

TEST_F(SdlAudioMusicTest, TheStretchRunsOutWithTheTracks) {
    useDriver("disk");
    track("track05.wav", Level(5000, Second / 4));
    // Tracks 6 to 8 are absent, so the stretch just ends after track 5's quarter second.
    const std::vector<int16_t> heard = hear(MusicStretch{5, 0, 0, 9, 0, 0}, 800);
    EXPECT_EQ(CountNear(heard, 5000), Second / 4);
}

TEST_F(SdlAudioMusicTest, AStretchEndingBeforeItStartsPlaysNothing) {
    useDriver("disk");
    track("track01.wav", Level(1000, Second));
    // End equals start, so nothing is played.
    EXPECT_EQ(CountNear(hear(MusicStretch{1, 0, 0, 1, 0, 0}, 300), 1000), 0u);
}

TEST_F(SdlAudioMusicTest, StopSilencesTheMusicAtOnce) {
    useDriver("disk");
    track("track01.wav", Level(1000, 4 * Second));
    ASSERT_EQ(machine.openMusic(dir.folder()), MusicOk);
    ASSERT_EQ(machine.playMusic(MusicStretch{1, 0, 0, 2, 0, 0}), MusicOk);
    run(500);
    EXPECT_EQ(machine.stopMusic(), MusicOk);
    run(500);
    EXPECT_EQ(machine.closeMusic(), MusicOk);
    // 500 ms of play is about 11025 samples; the three-quarter-second bound allows for slack yet
    // stays far below the track's 4 s.
    EXPECT_LE(CountNear(output(), 1000), Second * 3 / 4);
}

// Audio and music share one device: closing either leaves it open for the other, and reopening
// audio keeps the recording going.
TEST_F(SdlAudioMusicTest, SoundAndMusicKeepTheDeviceOpenForEachOther) {
    useDriver("disk");
    track("track01.wav", Level(1000, Second / 2));
    ASSERT_TRUE(machine.openAudio());
    ASSERT_EQ(machine.openMusic(dir.folder()), MusicOk);
    machine.closeAudio();
    ASSERT_EQ(machine.playMusic(MusicStretch{1, 0, 0, 2, 0, 0}), MusicOk);
    run(800);
    ASSERT_TRUE(machine.openAudio());
    ASSERT_EQ(machine.closeMusic(), MusicOk);
    const std::vector<int16_t> tone(Second / 4, -3000);
    // A default-constructed WaveFormat is accepted for the tone.
    machine.playBuffer(machine.createBuffer(platform::WaveFormat{}, reinterpret_cast<const uint8_t*>(tone.data()),
                                            static_cast<uint32_t>(tone.size() * 2)),
                       false);
    run(500);
    machine.closeAudio();
    const std::vector<int16_t> heard = output();
    // The exact counts show that the whole music track and the whole tone reached the output
    // across the close and reopen.
    EXPECT_EQ(CountNear(heard, 1000), Second / 2);
    EXPECT_EQ(CountNear(heard, -3000), Second / 4);
}

}  // namespace
}  // namespace zttest
