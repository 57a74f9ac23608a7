/*
 * Keeps the first count_ slots of a fixed array as name-to-sound pairs in insertion order; names
 * compare in their first 256 characters, so longer names alike that far share a sound.
 */
#include "audio/SoundRegistry.h"

#include <string_view>
#include <utility>

namespace {

std::string_view Compared(const char* name) { return std::string_view(name).substr(0, SoundNameSize); }

}  // namespace

const Sound* SoundRegistry::find(const char* name) const {
    for (int32_t i = 0; i < count_; ++i)
        if (entries_[static_cast<size_t>(i)].name == Compared(name)) return entries_[static_cast<size_t>(i)].sound;
    return nullptr;
}

void SoundRegistry::add(const char* name, const Sound* sound) {
    // When full, the sound just goes unremembered; the caller still owns it.
    if (count_ >= SoundRegistrySize) return;
    entries_[static_cast<size_t>(count_)] = Entry{std::string(Compared(name)), sound};
    ++count_;
}

void SoundRegistry::forget(const Sound* sound) {
    int32_t kept = 0;
    for (int32_t i = 0; i < count_; ++i) {
        Entry& entry = entries_[static_cast<size_t>(i)];
        if (entry.sound == sound) continue;
        // Moving the kept entries down preserves their order, so find still returns the earliest.
        if (kept != i) entries_[static_cast<size_t>(kept)] = std::move(entry);
        ++kept;
    }
    for (int32_t i = kept; i < count_; ++i) entries_[static_cast<size_t>(i)] = Entry{};
    count_ = static_cast<int16_t>(kept);
}

void SoundRegistry::clear() {
    for (Entry& entry : entries_) entry = Entry{};
    count_ = 0;
}
