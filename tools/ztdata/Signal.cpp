/*
 * Converts durations to sample counts at MusicRate and adds scaled sounds into a mix that grows to
 * fit them.
 */
#include "Signal.h"

#include <cmath>

size_t SamplesIn(double seconds) { return seconds > 0 ? static_cast<size_t>(std::lround(seconds * MusicRate)) : 0; }

void MixInto(Signal& into, const Signal& sound, size_t at, float gain) {
    if (into.size() < at + sound.size()) into.resize(at + sound.size());
    for (size_t i = 0; i < sound.size(); ++i) into[at + i] += gain * sound[i];
}
