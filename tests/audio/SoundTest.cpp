// Sounds on the headless sound card: shared samples, playing once or in a
// loop, stopping, and the sounds handed out while sound is off.

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioState.h"
#include "audio/Sound.h"
#include "audio/SoundSystem.h"

namespace zttest {
namespace {

using Lines = std::vector<std::string>;

// "DOOR" plays for 100 ms.
class SoundTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // 4410 bytes of 16-bit mono at 22050 Hz are 2205 samples, which is the 100 ms the timing
        // tests count on.
        library = std::make_unique<WaveLibrary>(std::vector<LibraryItem>{{"DOOR", PlainWave(4410)}});
        system.start();
    }
    Lines& log() { return machine().audio.log; }

    std::unique_ptr<WaveLibrary> library;
    SoundSystem system;
};

TEST_F(SoundTest, TwoOwnersOfOneSoundShareItsSamplesAndStopIndependently) {
    auto first = soundByName("DOOR");
    auto second = soundByName("DOOR");
    first->playOnce();
    second->playOnce();
    first->stop();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    // The log names buffers by number: the duplicate gets buffer 2, and stopping buffer 1 leaves
    // buffer 2 playing.
    EXPECT_EQ(log(), (Lines{"open", "create 1 22050x16x1 4410", "duplicate 2 of 1", "play 1", "play 2", "stop 1"}));
}

// The card keeps a sound's samples only while a buffer holds them: a long
// run that loads its sounds again and again must not keep every copy.
TEST_F(SoundTest, TheCardGivesTheSamplesBackWithTheLastBufferReleased) {
    auto first = soundByName("DOOR");
    auto second = soundByName("DOOR");
    ASSERT_EQ(machine().audio.buffers.size(), 2u);
    // A weak pointer watches the shared samples without keeping them alive, so its expiry shows
    // when the card lets them go. Either buffer would do, as both hold the same samples.
    const std::weak_ptr<const platform::HeadlessAudio::Samples> samples = machine().audio.buffers.begin()->second.samples;
    ASSERT_EQ(samples.lock()->bytes.size(), 4410u);
    first.reset();
    EXPECT_FALSE(samples.expired()) << "the duplicate still plays them";
    second.reset();
    EXPECT_TRUE(machine().audio.buffers.empty());
    EXPECT_TRUE(samples.expired());
}

TEST_F(SoundTest, PlayingASoundThatPlaysDoesNothing) {
    auto sound = soundByName("DOOR");
    sound->playOnce();
    // Worked timing: the second playOnce at 60 ms and the playLooped neither restart nor loop the
    // sound. It still plays at 99 ms and ends at 100 ms, leaving one "play" line and no "loop"
    // line.
    machine().advance(60);
    sound->playOnce();
    sound->playLooped();
    machine().advance(39);
    EXPECT_TRUE(sound->isPlaying());
    machine().advance(1);
    EXPECT_FALSE(sound->isPlaying()) << "it ended 100 ms after the first start";
    EXPECT_EQ(LogLines(log(), "play"), 1);
    EXPECT_EQ(LogLines(log(), "loop"), 0);
}

TEST_F(SoundTest, StopThenPlayOnceStartsAgainFromTheBeginning) {
    auto sound = soundByName("DOOR");
    sound->playOnce();
    machine().advance(60);
    sound->stop();
    sound->playOnce();
    // At 120 ms after the first start, but only 60 ms after the restart, the sound still plays, so
    // stop then playOnce starts again from the beginning.
    machine().advance(60);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(Lines(log().end() - 3, log().end()), (Lines{"play 1", "stop 1", "play 1"}));
}

TEST_F(SoundTest, AFinishedSoundPlaysAgainAndALoopedOneGoesOn) {
    auto once = soundByName("DOOR");
    auto looped = soundByName("DOOR");
    once->playOnce();
    looped->playLooped();
    // 1000 ms is ten lengths of the wave: long past the end for the sound played once, while the
    // looped one keeps going.
    machine().advance(1000);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looped->isPlaying());
    once->playOnce();
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(Lines(log().end() - 3, log().end()), (Lines{"play 1", "loop 2", "play 1"}));
}

TEST_F(SoundTest, DestructionStopsAndReleasesOnlyItsOwnBuffer) {
    auto first = soundByName("DOOR");
    auto copy = first->clone();
    first.reset();
    // Destruction logs a stop before the release, and only for buffer 1; the clone's buffer 2 gets
    // neither.
    EXPECT_EQ(Lines(log().end() - 2, log().end()), (Lines{"stop 1", "release 1"}));
    copy->playOnce();
    EXPECT_TRUE(copy->isPlaying()) << "the duplicate keeps the shared samples";
}

TEST_F(SoundTest, ASoundWhoseBufferWasRefusedStaysSilentForEveryOwner) {
    machine().audio.refuseBuffers = true;
    auto first = soundByName("DOOR");
    auto second = soundByName("DOOR");
    first->playOnce();
    second->playLooped();
    EXPECT_FALSE(second->isPlaying());
    // With buffers refused no "create" or "play" line appears, yet the registry still counts the
    // name, so the second request shares the silent sound instead of trying the device again.
    EXPECT_EQ(log(), (Lines{"open"}));
    EXPECT_EQ(audio.registry.count(), 1);
}

TEST_F(SoundTest, TheSystemIsPublishedWhileItRunsAndClosesTheDeviceWhenItGoes) {
    EXPECT_EQ(audio.soundSystem, &system);
    EXPECT_EQ(system.enabled, 1);
    {
        SoundSystem second;
        second.start();
        EXPECT_EQ(audio.soundSystem, &second);
    }
    EXPECT_EQ(audio.soundSystem, nullptr);
    // Destroying the second system leaves no published system, not the first one. The single
    // "close" is the second's, since the first still lives.
    EXPECT_EQ(log(), (Lines{"open", "open", "close"}));
}

// Without a library: a sound off must not look for its wave.
class SoundOffTest : public HeadlessTest {};

TEST_F(SoundOffTest, EveryRequestGetsASilentSoundThatTouchesNoDevice) {
    struct Case {
        const char* why;
        bool device;
        bool muted;
        bool started;
        int16_t enabled;
        Lines log;
    };
    // Muting before start never opens the device and reports enabled 0. A missing device is tried
    // once and then reports 0. A system that is never started reports 1 but is still not
    // published.
    const Case cases[] = {
        {"muted", true, true, true, 0, {}},
        {"no device", false, false, true, 0, {"open"}},
        {"never started", true, false, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh audio state for each case keeps one case's log and device flag out of the next.
        machine().audio = platform::HeadlessAudio{};
        machine().audio.device = c.device;
        SoundSystem system;
        if (c.muted) system.disable();
        if (c.started) system.start();
        // No library exists here, so this request can only succeed if a silent sound never looks
        // for its wave.
        auto sound = soundByName("NOT IN ANY LIBRARY");
        sound->playOnce();
        // The clone of a silent sound must stay silent too, even when it is asked to loop.
        auto copy = sound->clone();
        copy->playLooped();
        EXPECT_FALSE(copy->isPlaying());
        EXPECT_EQ(system.enabled, c.enabled);
        EXPECT_EQ(audio.soundSystem, nullptr);
        EXPECT_EQ(machine().audio.log, c.log);
    }
}

}  // namespace
}  // namespace zttest
