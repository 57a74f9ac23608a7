#include "Instruments.h"

#include <cmath>

namespace {

// `count` harmonics falling as 1 / n^tilt, each decaying at `decay` per
// second plus `decayPerHarmonic` for every harmonic above the first.
std::vector<Sine> Harmonics(int count, double tilt, double decay = 0, double decayPerHarmonic = 0) {
    std::vector<Sine> sines;
    for (int n = 1; n <= count; ++n)
        sines.push_back({static_cast<double>(n), std::pow(n, -tilt), decay + decayPerHarmonic * (n - 1)});
    return sines;
}

// A gentle low-pass curve over absolute frequency.
double Rolloff(double hz, double cutoffHz) { return 1 / (1 + (hz / cutoffHz) * (hz / cutoffHz)); }

double Warm(double hz) { return Rolloff(hz, 2500); }
double Dark(double hz) { return Rolloff(hz, 500); }
double Brassy(double hz) { return Rolloff(hz, 1800); }

// The formants of an open "ah": resonances near 700, 1200 and 2600 Hz over
// a weak floor.
double Vowel(double hz) {
    const auto peak = [hz](double centre, double width) { return 1 / (1 + ((hz - centre) / width) * ((hz - centre) / width)); };
    return 0.04 + peak(700, 140) + 0.5 * peak(1220, 160) + 0.25 * peak(2600, 220);
}

}  // namespace

Timbre Bell() {
    return Timbre{{{0.5, 0.3, 0.7}, {1, 1, 0.9}, {1.19, 0.45, 1.3}, {1.5, 0.25, 1.6}, {2, 0.4, 1.9}, {2.74, 0.2, 2.8},
                   {3.76, 0.12, 4.2}, {5.4, 0.06, 6}},
                  0.002, 2.5};
}

Timbre Pluck() { return Timbre{Harmonics(14, 1.5, 1.6, 0.9), 0.004, 0.3}; }

Timbre PluckBass() { return Timbre{Harmonics(12, 1.1, 2.5, 1.2), 0.005, 0.12}; }

Timbre SoftLead() { return Timbre{Harmonics(8, 2.0), 0.09, 0.35, {-4, 4}}; }

Timbre StringPad() { return Timbre{Harmonics(16, 1.0), 0.8, 1.2, {-9, 0, 9}, Warm}; }

Timbre Choir() { return Timbre{Harmonics(20, 0.7), 0.5, 1.0, {-11, -3, 6}, Vowel}; }

Timbre Organ() {
    return Timbre{{{0.5, 0.5}, {1, 1}, {2, 0.6}, {3, 0.3}, {4, 0.35}, {6, 0.12}, {8, 0.08}}, 0.06, 0.35, {-2, 2}};
}

Timbre Glass() { return Timbre{{{1, 1, 1.0}, {2, 0.22, 2.2}, {3, 0.07, 3.5}, {4.2, 0.04, 5}}, 0.008, 1.2}; }

Timbre Drone() { return Timbre{Harmonics(10, 1.2), 3.0, 4.0, {-6, 0, 7}, Dark}; }

Timbre Brass() { return Timbre{Harmonics(14, 0.9), 0.035, 0.2, {-5, 5}, Brassy}; }
