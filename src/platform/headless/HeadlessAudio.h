#pragma once
// The headless machine's sound card and CD stand-in: buffers that play for
// their length on the virtual clock, music from track files that exist in
// the given folder, and a log of every operation for tests to read.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/SampleCharge.h"

namespace platform {

class HeadlessAudio {
public:
    // Settings of the simulated machine.
    bool device = true;        // an audio device exists
    bool refuseBuffers = false;

    // What happened, one line an operation: "open", "create 1 22050x16x1
    // 400", "duplicate 2 of 1", "play 1", "loop 2", "stop 1", "release 2",
    // "close", "music open FOLDER", "music play 2 1:30 3 0:00", "music stop",
    // "music close".
    std::vector<std::string> log;

    bool open();
    void close();
    SampleBuffer create(const WaveFormat& format, const uint8_t* samples, uint32_t bytes);
    SampleBuffer duplicate(SampleBuffer buffer);
    void play(SampleBuffer buffer, bool looped, uint32_t now);
    void stop(SampleBuffer buffer);
    bool playing(SampleBuffer buffer, uint32_t now) const;
    void release(SampleBuffer buffer);

    int32_t openMusic(const std::string& folder);
    int32_t playMusic(const MusicStretch& stretch);
    int32_t stopMusic();
    int32_t closeMusic();
    static std::string errorText(int32_t error);

    // Music error codes.
    static constexpr int32_t NoTracks = 1;
    static constexpr int32_t NoSuchTrack = 2;
    static constexpr int32_t NotOpen = 3;

    // The samples each buffer holds, as a card copies them, charged to the
    // budget of all samples (shared by duplicates, gone with the last buffer
    // released), and its length.
    struct Samples {
        explicit Samples(uint32_t size) : charge(size) {}
        SampleCharge charge;
        std::vector<uint8_t> bytes;
    };
    struct Buffer {
        std::shared_ptr<const Samples> samples;
        uint32_t lengthMs;
        bool looped = false;
        bool playing = false;
        uint32_t startedAt = 0;
    };
    std::map<SampleBuffer, Buffer> buffers;
    bool opened = false;
    std::string musicFolder;  // empty while the music device is closed

private:
    SampleBuffer next_ = 1;
};

}  // namespace platform
