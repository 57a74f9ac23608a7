#pragma once
// The music's signals: mono samples in float at the mixer's own rate, so
// that the game plays the tracks without resampling them.

#include <cstddef>
#include <vector>

constexpr int MusicRate = 22050;

using Signal = std::vector<float>;

// How many samples last `seconds` (none for a negative time).
size_t SamplesIn(double seconds);

// Adds `sound` times `gain` into `into` from sample `at`, growing `into`
// when the sound runs past its end.
void MixInto(Signal& into, const Signal& sound, size_t at, float gain);
