#include "platform/sdl/SdlSamples.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr uint16_t PcmTag = 1;
constexpr uint32_t LowestRate = 100;
constexpr uint32_t HighestRate = 200000;
constexpr uint64_t LargestWork = 64u << 20;  // bytes converted in at the most

struct MixerFormat {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
};

bool Playable(const WaveFormat& format) {
    return format.formatTag == PcmTag && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSecond >= LowestRate &&
           format.samplesPerSecond <= HighestRate;
}

// The samples in the mixer's format, charged to the budget of all samples;
// none when converting them would take more memory than a sound may (a
// quarter of an hour or more of CD-quality stereo) or than the budget has
// left.
std::vector<uint8_t> ToMixer(const WaveFormat& format, const MixerFormat& mixer, const uint8_t* samples,
                             uint32_t bytes, std::unique_ptr<SampleCharge>& charge) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                          static_cast<Uint8>(format.channels), static_cast<int>(format.samplesPerSecond), mixer.format,
                          static_cast<Uint8>(mixer.channels), mixer.rate) < 0)
        return {};
    const uint64_t work = uint64_t{bytes} * static_cast<uint64_t>(std::max(cvt.len_mult, 1));
    if (work > LargestWork) return {};
    charge = std::make_unique<SampleCharge>(work);
    if (!charge->held()) return {};
    std::vector<uint8_t> memory(static_cast<size_t>(work));
    std::memcpy(memory.data(), samples, bytes);
    cvt.buf = memory.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) return {};
    memory.resize(static_cast<size_t>(std::max(cvt.len_cvt, 0)));
    memory.shrink_to_fit();
    return memory;
}

}  // namespace

std::shared_ptr<SdlSamples> SdlSamples::Convert(const WaveFormat& format, const uint8_t* samples, uint32_t bytes) {
    MixerFormat mixer;
    if (samples == nullptr || !Playable(format) || Mix_QuerySpec(&mixer.rate, &mixer.format, &mixer.channels) == 0)
        return nullptr;
    const uint32_t frameBytes = format.channels * format.bitsPerSample / 8u;
    const uint32_t whole = bytes - bytes % frameBytes;
    if (whole == 0) return nullptr;
    std::unique_ptr<SampleCharge> charge;
    std::vector<uint8_t> converted = ToMixer(format, mixer, samples, whole, charge);
    if (converted.empty()) return nullptr;
    std::shared_ptr<SdlSamples> made(new SdlSamples(std::move(converted), std::move(charge)));
    return made->chunk_ != nullptr ? made : nullptr;
}

SdlSamples::SdlSamples(std::vector<uint8_t> memory, std::unique_ptr<SampleCharge> charge)
    : charge_(std::move(charge)), memory_(std::move(memory)), chunk_(Mix_QuickLoad_RAW(memory_.data(), static_cast<Uint32>(memory_.size()))) {}

// Freeing the chunk stops every channel still playing it.
SdlSamples::~SdlSamples() {
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

}  // namespace platform
