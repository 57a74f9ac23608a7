#pragma once
// A sound's samples converted once to the mixer's format and held as the
// chunk the mixer plays. Every buffer handle of the sound shares them; they
// go with the last handle.

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/SampleCharge.h"

namespace platform {

class SdlSamples {
public:
    // The samples of `format` converted for the open mixer; null when the
    // format is not one the device plays (PCM, 8-bit unsigned or 16-bit
    // signed, one or two channels, 100 to 200000 per second), when there is
    // no whole sample, when converting them would take over 64 MiB, or when
    // they would pass the budget of all sounds' samples.
    static std::shared_ptr<SdlSamples> Convert(const WaveFormat& format, const uint8_t* samples, uint32_t bytes);

    ~SdlSamples();
    SdlSamples(const SdlSamples&) = delete;
    SdlSamples& operator=(const SdlSamples&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }

private:
    SdlSamples(std::vector<uint8_t> memory, std::unique_ptr<SampleCharge> charge);

    std::unique_ptr<SampleCharge> charge_;
    std::vector<uint8_t> memory_;
    Mix_Chunk* chunk_ = nullptr;
};

}  // namespace platform
