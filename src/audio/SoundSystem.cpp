#include "audio/SoundSystem.h"

#include "audio/AudioState.h"

SoundSystem::~SoundSystem() {
    if (audio.soundSystem == this) audio.soundSystem = nullptr;
    primary_.reset();
    if (deviceOpen_) platform::Get().closeAudio();
}

void SoundSystem::start() {
    if (enabled == 0) return;
    deviceOpen_ = platform::Get().openAudio();
    if (!deviceOpen_) {
        enabled = 0;
        return;
    }
    // The device mixes at 22050 Hz, 16-bit, mono by itself: the primary
    // sound needs no buffer of its own to set that format.
    primary_ = std::make_unique<Sound>();
    audio.soundSystem = this;
}
