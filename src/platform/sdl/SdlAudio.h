#pragma once
// The sound device's sample buffers. A handle holds a share of converted
// samples and plays them on a mixer channel of its own: a free channel is
// taken when it starts, and the mixer gains channels when all are busy, so
// no sound is ever dropped for want of one.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/sdl/SdlSamples.h"

namespace platform {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio() { close(); }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when the machine has no sound output; every other operation
    // then does nothing.
    bool open();
    // Stops every sound and drops every handle.
    void close();
    SampleBuffer create(const WaveFormat& format, const uint8_t* samples, uint32_t bytes);
    SampleBuffer duplicate(SampleBuffer buffer);
    void play(SampleBuffer buffer, bool looped);
    void stop(SampleBuffer buffer);
    // Whether the handle's channel still plays what this handle started.
    bool playing(SampleBuffer buffer) const;
    void release(SampleBuffer buffer);

private:
    static constexpr int NoChannel = -1;

    struct Handle {
        std::shared_ptr<SdlSamples> samples;
        int channel = NoChannel;  // the channel it last started on
    };

    SampleBuffer add(std::shared_ptr<SdlSamples> samples);
    // The channel `buffer` last started on, while no other handle has taken it.
    int channelOf(SampleBuffer buffer) const;
    int freeChannel();

    bool open_ = false;
    std::map<SampleBuffer, Handle> handles_;
    std::vector<SampleBuffer> channelOwners_;  // by channel: the handle last started there
    SampleBuffer next_ = 1;
};

}  // namespace platform
