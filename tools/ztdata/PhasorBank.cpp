/*
 * Sums damped sines, each held as a complex value that a single multiply per sample both rotates
 * and shrinks.
 */
#include "PhasorBank.h"

#include <cmath>

#include "Signal.h"

void PhasorBank::add(double hz, double amplitude, double decay) {
    const double step = 2 * 3.14159265358979 * hz / MusicRate, damping = std::exp(-decay / MusicRate);
    re_.push_back(amplitude);
    im_.push_back(0);
    // cos and sin are premultiplied by the damping, so one product both rotates and decays.
    cos_.push_back(std::cos(step) * damping);
    sin_.push_back(std::sin(step) * damping);
}

void PhasorBank::render(std::vector<double>& out) {
    // Four running sums, so that no addition waits for the one before.
    while (re_.size() % 4 != 0) add(0, 0, 0);
    for (double& sample : out) {
        double sums[4] = {0, 0, 0, 0};
        for (size_t k = 0; k < re_.size(); k += 4)
            for (size_t j = 0; j < 4; ++j) sums[j] += advance(k + j);
        sample = (sums[0] + sums[1]) + (sums[2] + sums[3]);
    }
}

double PhasorBank::advance(size_t k) {
    const double re = re_[k], im = im_[k];
    re_[k] = re * cos_[k] - im * sin_[k];
    im_[k] = re * sin_[k] + im * cos_[k];
    // The value from before the rotation is returned, so the first sample is 0.
    return im;
}
