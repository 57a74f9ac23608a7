#pragma once
// The sounds made during a level, by name: later requests for a name
// duplicate the first sound made under it instead of loading the wave
// again. The sounds belong to the level's objects; the registry is emptied
// when a level starts and when it ends, before they go, and forgets a sound
// that goes earlier (its owner made nothing of it, or was destroyed), so it
// never hands out a duplicate of a sound that no longer exists.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Sound;

constexpr int32_t SoundRegistrySize = 512;
constexpr size_t SoundNameSize = 256;  // names compare in this many characters

class SoundRegistry {
public:
    // The first sound remembered under the name, or null.
    const Sound* find(const char* name) const;
    // Remembers the sound under its name while there is room; names beyond
    // the 512th are loaded afresh on every request.
    void add(const char* name, const Sound* sound);
    // Forgets every name remembered with this sound; later entries move up.
    void forget(const Sound* sound);
    void clear();
    int16_t count() const { return count_; }

private:
    struct Entry {
        std::string name;
        const Sound* sound = nullptr;  // not owned
    };
    std::array<Entry, SoundRegistrySize> entries_;
    int16_t count_ = 0;
};
