#pragma once
// The sound system: the audio device for the whole run and the primary
// sound that stands for the device's own output. One lives in the
// application; while it runs, `audio.soundSystem` refers to it and
// soundByName hands out sounds with buffers.

#include <cstdint>
#include <memory>

#include "audio/Sound.h"

class SoundSystem {
public:
    SoundSystem() = default;
    // Destroys the primary sound, then closes the device.
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Unless disabled: opens the device, makes the primary sound and
    // publishes this system. Without a device sound stays off, silently.
    void start();
    // Keeps sound off; called before start when the settings mute it.
    void disable() { enabled = 0; }

    int16_t enabled = 1;

private:
    bool deviceOpen_ = false;
    std::unique_ptr<Sound> primary_;
};
