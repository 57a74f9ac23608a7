#pragma once
// A sound effect owned by whoever asked for it: one sample buffer of the
// audio device, or none. A sound without a buffer (sound switched off, no
// device, a wave that could not be made) does nothing, so callers never
// test whether sound is available.

#include <memory>

#include "platform/Platform.h"

class Sound {
public:
    Sound() = default;
    // Takes the buffer; 0 makes a sound without one.
    explicit Sound(platform::SampleBuffer buffer) : buffer_(buffer) {}
    // Stops the sound and releases its buffer.
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // A new sound sharing this one's samples, playing on its own.
    virtual std::unique_ptr<Sound> clone() const;
    // Start from the beginning unless the sound is already playing.
    virtual void playOnce();
    virtual void playLooped();
    virtual void stop();
    virtual bool isPlaying() const;

private:
    void start(bool looped);

    platform::SampleBuffer buffer_ = 0;
};

// The sound of that library entry for a new owner: a duplicate of the one
// first made under that name during the level, else one made afresh.
std::unique_ptr<Sound> soundByName(const char* name);
