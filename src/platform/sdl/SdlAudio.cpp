/*
 * Maps sample buffer ids to shared converted samples and the mixer channel each last played on.
 * channelOwners_ records which buffer holds each channel, so a channel taken over by another
 * buffer stops counting as the old buffer's. Every buffer call goes through channelOf to learn its
 * channel. close drops all ids and channels.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>

#include "platform/sdl/SdlMixer.h"

namespace platform {
namespace {

constexpr int LoopForever = -1;
constexpr int FewestChannels = 8;

}  // namespace

bool SdlAudio::open() {
    if (!open_) open_ = OpenMixer();
    return open_;
}

void SdlAudio::close() {
    if (!open_) return;
    // All channels are halted before the handles go, so no channel still plays samples being
    // freed.
    Mix_HaltChannel(-1);
    handles_.clear();
    channelOwners_.clear();
    CloseMixer();
    open_ = false;
}

SampleBuffer SdlAudio::create(const WaveFormat& format, const uint8_t* samples, uint32_t bytes) {
    if (!open_) return 0;
    std::shared_ptr<SdlSamples> converted = SdlSamples::Convert(format, samples, bytes);
    // A conversion that fails gives 0, like a closed mixer.
    return converted != nullptr ? add(std::move(converted)) : 0;
}

SampleBuffer SdlAudio::duplicate(SampleBuffer buffer) {
    const auto found = handles_.find(buffer);
    // The duplicate shares the samples but gets its own id and channel, so both can play at once.
    return found != handles_.end() ? add(found->second.samples) : 0;
}

SampleBuffer SdlAudio::add(std::shared_ptr<SdlSamples> samples) {
    while (next_ == 0 || handles_.contains(next_)) ++next_;
    const SampleBuffer buffer = next_++;
    handles_[buffer] = Handle{std::move(samples), NoChannel};
    return buffer;
}

void SdlAudio::play(SampleBuffer buffer, bool looped) {
    const auto found = handles_.find(buffer);
    if (found == handles_.end()) return;
    Handle& handle = found->second;
    // A buffer that still owns its channel replays there, which restarts its sound instead of
    // taking a second channel.
    handle.channel = channelOf(buffer);
    if (handle.channel == NoChannel) handle.channel = freeChannel();
    if (handle.channel == NoChannel) return;
    if (channelOwners_.size() <= static_cast<size_t>(handle.channel))
        channelOwners_.resize(static_cast<size_t>(handle.channel) + 1, 0);
    channelOwners_[static_cast<size_t>(handle.channel)] = buffer;
    Mix_PlayChannel(handle.channel, handle.samples->chunk(), looped ? LoopForever : 0);
}

void SdlAudio::stop(SampleBuffer buffer) {
    const int channel = channelOf(buffer);
    if (channel != NoChannel) Mix_HaltChannel(channel);
}

bool SdlAudio::playing(SampleBuffer buffer) const {
    const int channel = channelOf(buffer);
    return channel != NoChannel && Mix_Playing(channel) != 0;
}

void SdlAudio::release(SampleBuffer buffer) {
    const int channel = channelOf(buffer);
    if (channel != NoChannel) {
        Mix_HaltChannel(channel);
        // The channel is freed for other buffers, so a later id never matches the old owner entry.
        channelOwners_[static_cast<size_t>(channel)] = 0;
    }
    handles_.erase(buffer);
}

int SdlAudio::channelOf(SampleBuffer buffer) const {
    const auto found = handles_.find(buffer);
    if (found == handles_.end()) return NoChannel;
    const int channel = found->second.channel;
    const bool owned = channel != NoChannel && static_cast<size_t>(channel) < channelOwners_.size() &&
                       channelOwners_[static_cast<size_t>(channel)] == buffer;
    return owned ? channel : NoChannel;
}

// A channel that plays nothing now, after doubling the mixer's channels
// when every one is busy.
int SdlAudio::freeChannel() {
    const int channels = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < channels; ++channel)
        if (Mix_Playing(channel) == 0) return channel;
    const int wanted = std::max(channels * 2, FewestChannels);
    // With 8 channels all busy, 16 are asked for and channel 8, the first new one, is returned;
    // with 0 channels, 8 are asked for and channel 0 is returned.
    return Mix_AllocateChannels(wanted) == wanted ? channels : NoChannel;
}

}  // namespace platform
