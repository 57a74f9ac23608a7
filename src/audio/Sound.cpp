/*
 * Each Sound wraps one platform buffer, and buffer 0 makes every call a no-op; soundByName gives
 * empty sounds while sound is off, else clones the registry's first sound under the name or loads
 * and registers one.
 */
#include "audio/Sound.h"

#include "audio/AudioState.h"
#include "audio/SoundSystem.h"
#include "audio/WaveSound.h"

Sound::~Sound() {
    // Forgetting first stops the registry from cloning this sound after it is gone.
    audio.registry.forget(this);
    Sound::stop();
    if (buffer_ != 0) platform::Get().releaseBuffer(buffer_);
}

std::unique_ptr<Sound> Sound::clone() const {
    if (buffer_ == 0) return std::make_unique<Sound>();
    return std::make_unique<Sound>(platform::Get().duplicateBuffer(buffer_));
}

void Sound::playOnce() { start(false); }

void Sound::playLooped() { start(true); }

void Sound::stop() {
    if (buffer_ != 0) platform::Get().stopBuffer(buffer_);
}

bool Sound::isPlaying() const { return buffer_ != 0 && platform::Get().bufferPlaying(buffer_); }

void Sound::start(bool looped) {
    // A repeated playOnce leaves a running sound alone rather than restarting it.
    if (buffer_ == 0 || isPlaying()) return;
    platform::Get().playBuffer(buffer_, looped);
}

std::unique_ptr<Sound> soundByName(const char* name) {
    if (audio.soundSystem == nullptr || audio.soundSystem->enabled == 0) return std::make_unique<Sound>();
    if (const Sound* first = audio.registry.find(name)) return first->clone();
    std::unique_ptr<Sound> sound = LoadWaveSound(name);
    audio.registry.add(name, sound.get());
    return sound;
}
