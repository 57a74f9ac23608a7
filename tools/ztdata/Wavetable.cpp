#include "Wavetable.h"

#include "PhasorBank.h"
#include "Signal.h"

namespace {

// Samples a period: fine enough that interpolating between them stays
// some 90 dB below the tone for every harmonic the tables hold.
constexpr size_t TableSize = 4096;

}  // namespace

Wavetable::Wavetable(const std::vector<double>& amplitudes) : table_(TableSize) {
    // Harmonic n played at n samples' rate / TableSize runs through its n
    // periods in exactly TableSize samples.
    PhasorBank bank;
    for (size_t n = 0; n < amplitudes.size(); ++n)
        bank.add(static_cast<double>(n + 1) * MusicRate / TableSize, amplitudes[n], 0);
    bank.render(table_);
    table_.push_back(table_[0]);
}

void Wavetable::addTo(std::vector<double>& out, double hz) const {
    const double step = hz * TableSize / MusicRate;
    double phase = 0;
    for (double& sample : out) {
        const size_t at = static_cast<size_t>(phase);
        const double fraction = phase - static_cast<double>(at);
        sample += table_[at] + fraction * (table_[at + 1] - table_[at]);
        phase += step;
        if (phase >= TableSize) phase -= TableSize;
    }
}
