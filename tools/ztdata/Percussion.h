#pragma once
// The unpitched and noisy sounds of the music: drums, air and water. The
// noise comes from a seeded generator, so every run makes the same sounds.

#include <cstdint>

#include "Signal.h"

// A skin drum: a tone falling from `startHz` to `endHz` as it dies at
// `decay` per second, with a little noise of the stick.
Signal Drum(double startHz, double endHz, double decay, uint64_t seed);
// A snare: a band of noise over a short body tone.
Signal Snare(uint64_t seed);
// A closed hi-hat: a short tick of bright noise.
Signal Hat(uint64_t seed);
// Air moving through a vault: dark noise, swelling slowly, `seconds` long.
Signal Wind(double seconds, uint64_t seed);
// A drop falling into water: a short sine gliding upward from `hz`.
Signal Drip(double hz);
