#pragma once
// A sound effect owned by whoever asked for it. While no sound system runs,
// every sound is one without a buffer, whose operations do nothing, so
// callers never test whether sound is available.

#include <memory>

class Sound {
public:
    Sound() = default;
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // A new sound sharing this one's samples.
    virtual std::unique_ptr<Sound> clone() const { return std::make_unique<Sound>(); }
    // Starts from the beginning unless already playing.
    virtual void playOnce() {}
    virtual void playLooped() {}
    virtual void stop() {}
    virtual bool isPlaying() const { return false; }
};

// The sound of that resource name for a new owner.
std::unique_ptr<Sound> soundByName(const char* name);
