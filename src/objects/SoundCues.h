#pragma once
// The objects' sound cues; an object without a sound stays silent.

#include <memory>

#include "audio/Sound.h"

inline void PlayOnce(const std::unique_ptr<Sound>& sound) {
    if (sound != nullptr) sound->playOnce();
}

inline void PlayLooped(const std::unique_ptr<Sound>& sound) {
    if (sound != nullptr) sound->playLooped();
}

inline void StopSound(const std::unique_ptr<Sound>& sound) {
    if (sound != nullptr) sound->stop();
}

// Stops the sound and starts it again from the beginning.
inline void Replay(const std::unique_ptr<Sound>& sound) {
    StopSound(sound);
    PlayOnce(sound);
}
