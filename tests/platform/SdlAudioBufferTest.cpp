/*
 * Exercises the SDL machine's sample buffers on audio drivers that need no sound card.
 * createBuffer checks the wave format, byte count and data pointer, and returns 0 when it refuses.
 * Duplicates share samples but each plays on a channel of its own, 40 plays of one sound all sound
 * at once, sounds played once give up their channel, and release or close makes a handle dead. On
 * the "disk" driver the recorded output shows that device-format samples pass through unchanged
 * and that other formats are converted. Each test opens the audio through openOn before making
 * buffers.
 */
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "SdlAudioMachine.h"

namespace zttest {
namespace {

using platform::SampleBuffer;
using platform::WaveFormat;

// Fields in the order tag, channels, rate, bits: tag 1, mono, 22050 a second, 16 bits, the same
// layout that output() reads back.
constexpr WaveFormat DeviceFormat{1, 1, 22050, 16};
using Flags = std::vector<bool>;

// `ms` of a quiet 16-bit mono tone.
std::vector<uint8_t> Tone(uint32_t ms) {
    // Samples are 22050 * ms / 1000, at two bytes each; for example 100 ms gives 2205 samples, or
    // 4410 bytes.
    std::vector<uint8_t> bytes(22050u * ms / 1000u * 2u);
    // Only the high byte is set, so samples are +1024 or -1024 in a square wave that switches
    // every 25 samples.
    for (size_t i = 0; i < bytes.size(); i += 2) bytes[i + 1] = (i / 2) % 50 < 25 ? 0x04 : 0xFC;
    return bytes;
}

class SdlAudioBufferTest : public SdlAudioMachine {
protected:
    // Which of `buffers` play now.
    Flags playing(std::initializer_list<SampleBuffer> buffers) {
        Flags answers;
        // Answers come back in the same order as the handles passed in.
        for (SampleBuffer buffer : buffers) answers.push_back(machine.bufferPlaying(buffer));
        return answers;
    }
    void openOn(const char* driver) {
        useDriver(driver);
        ASSERT_TRUE(machine.openAudio());
    }
    SampleBuffer sound(uint32_t ms) {
        const std::vector<uint8_t> samples = Tone(ms);
        // Returns 0 when the machine refuses the format or size.
        return machine.createBuffer(DeviceFormat, samples.data(), static_cast<uint32_t>(samples.size()));
    }
};

TEST_F(SdlAudioBufferTest, WithoutASoundCardEveryOperationIsHarmless) {
    // An unknown driver makes openAudio fail, and every call after that, even on the made-up
    // handle 1, must simply do nothing.
    useDriver("no-such-driver");
    EXPECT_FALSE(machine.openAudio());
    EXPECT_EQ(sound(100), 0u);
    EXPECT_EQ(machine.duplicateBuffer(1), 0u);
    machine.playBuffer(1, true);
    EXPECT_FALSE(machine.bufferPlaying(1));
    machine.stopBuffer(1);
    machine.releaseBuffer(1);
    machine.closeAudio();
}

TEST_F(SdlAudioBufferTest, RefusesFormatsTheDeviceCannotPlay) {
    openOn("dummy");
    const std::vector<uint8_t> samples(4000, 0x80);
    const auto make = [&](WaveFormat format, uint32_t bytes) {
        return machine.createBuffer(format, samples.data(), bytes);
    };
    // Tag 0, three channels, rate 0, an oversized rate, 12 bits, 0 bits and tag 3 are each
    // refused.
    EXPECT_EQ(make(WaveFormat{1, 0, 22050, 16}, 4000), 0u);
    EXPECT_EQ(make(WaveFormat{1, 3, 22050, 16}, 4000), 0u);
    EXPECT_EQ(make(WaveFormat{1, 1, 0, 16}, 4000), 0u);
    EXPECT_EQ(make(WaveFormat{1, 1, 4000000000u, 16}, 4000), 0u);
    EXPECT_EQ(make(WaveFormat{1, 1, 22050, 12}, 4000), 0u);
    EXPECT_EQ(make(WaveFormat{1, 1, 22050, 0}, 4000), 0u);
    EXPECT_EQ(make(WaveFormat{3, 1, 22050, 16}, 4000), 0u);
    EXPECT_EQ(make(DeviceFormat, 0), 0u);
    // One byte is less than one 16-bit sample, and at 237 three bytes are less than one 4-byte
    // stereo frame.
    EXPECT_EQ(make(DeviceFormat, 1), 0u);  // not one whole sample
    EXPECT_EQ(make(WaveFormat{1, 2, 22050, 16}, 3), 0u);
    EXPECT_EQ(machine.createBuffer(DeviceFormat, nullptr, 4000), 0u);

    // 3999 bytes is accepted even though it ends in half a sample: at least one whole sample is
    // enough.
    EXPECT_NE(make(DeviceFormat, 3999), 0u);
    EXPECT_NE(make(WaveFormat{1, 1, 11025, 8}, 4000), 0u);
    EXPECT_NE(make(WaveFormat{1, 2, 44100, 16}, 4000), 0u);
    EXPECT_NE(make(WaveFormat{1, 2, 100, 8}, 4000), 0u);
    EXPECT_NE(make(WaveFormat{1, 1, 200000, 16}, 4000), 0u);
}

TEST_F(SdlAudioBufferTest, AnyFormatIsEitherPlayedOrRefused) {
    openOn("dummy");
    const std::vector<uint8_t> samples(4001, 0x55);
    for (uint16_t tag : {0, 1, 2, 0xFFFE})
        for (uint16_t channels : {0, 1, 2, 3, 0xFFFF})
            for (uint32_t rate : {0u, 1u, 99u, 100u, 8000u, 44100u, 200000u, 200001u, 0xFFFFFFFFu})
                for (uint16_t bits : {0, 1, 8, 12, 16, 24, 32, 0xFFFF})
                    for (uint32_t bytes : {0u, 1u, 2u, 3u, 4u, 5u, 4001u}) {
                        const SampleBuffer buffer =
                            machine.createBuffer(WaveFormat{tag, channels, rate, bits}, samples.data(), bytes);
                        // Looped so that even a buffer one sample long is still playing when it is
                        // queried.
                        machine.playBuffer(buffer, true);  // looped: even one sample plays on
                        // A refused buffer is 0 and must not play, while every accepted buffer
                        // must play.
                        EXPECT_EQ(machine.bufferPlaying(buffer), buffer != 0);
                        // Releasing each buffer at once keeps the 10080 combinations from piling
                        // up channels.
                        machine.releaseBuffer(buffer);
                    }
}

TEST_F(SdlAudioBufferTest, DuplicatesShareTheSamplesButNotTheChannel) {
    openOn("dummy");
    const SampleBuffer first = sound(2000);
    const SampleBuffer second = machine.duplicateBuffer(first);
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    machine.playBuffer(first, false);
    machine.playBuffer(second, false);
    EXPECT_EQ(playing({first, second}), (Flags{true, true}));
    machine.stopBuffer(first);
    // Stopping one handle leaves its duplicate's channel running.
    EXPECT_EQ(playing({first, second}), (Flags{false, true}));
    machine.playBuffer(first, false);  // starts again on a channel of its own
    EXPECT_EQ(playing({first, second}), (Flags{true, true}));
}

TEST_F(SdlAudioBufferTest, ChannelsGrowWhenEveryOneIsBusy) {
    openOn("dummy");
    std::vector<SampleBuffer> buffers{sound(100)};
    // Forty handles of one 100 ms sound, all looped, so none can end and free its channel.
    for (int i = 1; i < 40; ++i) buffers.push_back(machine.duplicateBuffer(buffers.front()));
    for (SampleBuffer buffer : buffers) machine.playBuffer(buffer, true);
    for (SampleBuffer buffer : buffers) EXPECT_TRUE(machine.bufferPlaying(buffer)) << buffer;
}

TEST_F(SdlAudioBufferTest, SoundsPlayedOnceEndAndLeaveTheirChannelToOthers) {
    openOn("dummy");
    const SampleBuffer once = sound(50);
    const SampleBuffer looped = machine.duplicateBuffer(once);
    const SampleBuffer longSound = sound(2000);
    machine.playBuffer(once, false);
    machine.playBuffer(looped, true);
    // run answers the message queue for 400 ms, long after the 50 ms sound has ended.
    run(400);
    EXPECT_EQ(playing({once, looped}), (Flags{false, true}));
    machine.playBuffer(longSound, false);  // takes the channel `once` left
    EXPECT_EQ(playing({once, looped, longSound}), (Flags{false, true, true}));
    machine.stopBuffer(once);
    machine.stopBuffer(looped);
    EXPECT_EQ(playing({once, looped, longSound}), (Flags{false, false, true}));
    machine.playBuffer(once, true);
    EXPECT_EQ(playing({once, looped, longSound}), (Flags{true, false, true}));
}

TEST_F(SdlAudioBufferTest, ReleasingAHandleLeavesItsDuplicatesPlaying) {
    openOn("dummy");
    const SampleBuffer original = sound(2000);
    const SampleBuffer copy = machine.duplicateBuffer(original);
    machine.playBuffer(original, true);
    machine.playBuffer(copy, true);
    machine.releaseBuffer(original);
    EXPECT_EQ(playing({original, copy}), (Flags{false, true}));
    // A released handle can no longer be duplicated.
    EXPECT_EQ(machine.duplicateBuffer(original), 0u);
    const SampleBuffer later = machine.duplicateBuffer(copy);
    // Releasing the handle that `later` came from leaves `later` usable.
    machine.releaseBuffer(copy);
    machine.playBuffer(later, false);
    EXPECT_TRUE(machine.bufferPlaying(later));
}

TEST_F(SdlAudioBufferTest, ClosingDropsEveryBufferAndTheDeviceOpensAgain) {
    openOn("dummy");
    const SampleBuffer buffer = sound(2000);
    machine.playBuffer(buffer, true);
    machine.closeAudio();
    EXPECT_FALSE(machine.bufferPlaying(buffer));
    // Closing made the handle dead, so it cannot be duplicated.
    EXPECT_EQ(machine.duplicateBuffer(buffer), 0u);
    ASSERT_TRUE(machine.openAudio());
    const SampleBuffer again = sound(2000);
    machine.playBuffer(again, false);
    EXPECT_TRUE(machine.bufferPlaying(again));
}

TEST_F(SdlAudioBufferTest, SamplesInTheDeviceFormatPlayUnchanged) {
    openOn("disk");
    std::vector<int16_t> ramp(2000);
    // Values rise from 1000 by 7 up to 14993, a run unlikely to appear in the output by chance.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(1000 + 7 * i);
    const SampleBuffer buffer = machine.createBuffer(DeviceFormat, reinterpret_cast<const uint8_t*>(ramp.data()),
                                                     static_cast<uint32_t>(ramp.size() * 2));
    machine.playBuffer(buffer, false);
    run(300);
    machine.closeAudio();
    const std::vector<int16_t> heard = output();
    // The whole ramp is found back to back in the output, so it was neither resampled nor scaled.
    const auto start = std::search(heard.begin(), heard.end(), ramp.begin(), ramp.end());
    EXPECT_NE(start, heard.end());
}

TEST_F(SdlAudioBufferTest, OtherFormatsAreConvertedToTheDevice) {
    openOn("disk");
    // Unsigned 8-bit 0xC0 is 0x40 above the midpoint 0x80, which is 0x40 * 256 = 16384 at 16 bits,
    // and 11025 samples at 22050 a second is half a second.
    const std::vector<uint8_t> bytes8(11025, 0xC0);  // half a second, a quarter of full scale
    machine.playBuffer(machine.createBuffer(WaveFormat{1, 1, 22050, 8}, bytes8.data(), 11025), false);
    run(700);
    // 22050 values form 11025 left and right frames, a quarter second at 44100 a second.
    std::vector<int16_t> stereo(44100 / 4 * 2);  // a quarter second at 44100 a second
    for (size_t i = 0; i < stereo.size(); i += 2) {
        stereo[i] = -4000;
        stereo[i + 1] = -12000;
    }
    machine.playBuffer(machine.createBuffer(WaveFormat{1, 2, 44100, 16}, reinterpret_cast<const uint8_t*>(stereo.data()),
                                            static_cast<uint32_t>(stereo.size() * 2)),
                       false);
    run(500);
    machine.closeAudio();
    const std::vector<int16_t> heard = output();
    EXPECT_NEAR(static_cast<double>(CountNear(heard, 0x40 * 256, 256)), 11025, 64);
    // Stereo is mixed to mono as (-4000 + -12000) / 2 = -8000, and 11025 frames at 44100 become
    // 22050 / 4 = 5512 samples at 22050 a second.
    EXPECT_NEAR(static_cast<double>(CountNear(heard, -8000, 16)), 22050 / 4, 64);  // the mean of both sides
}

}  // namespace
}  // namespace zttest
