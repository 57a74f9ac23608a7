#pragma once
// A steady tone played from one period of its waveform held in a table,
// read with linear interpolation: the cost of a sample no longer grows with
// the number of sines, which suits long notes of rich, unchanging
// timbres (strings, organ, voices).

#include <vector>

class Wavetable {
public:
    // One period of a sum of sine harmonics, amplitudes[n] that of harmonic
    // n + 1, each starting at phase 0.
    explicit Wavetable(const std::vector<double>& amplitudes);
    // Adds the waveform, its period repeating `hz` times a second, into
    // `out`.
    void addTo(std::vector<double>& out, double hz) const;

private:
    std::vector<double> table_;  // the period and its first sample again
};
