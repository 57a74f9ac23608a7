#pragma once
// Sines as damped rotating phasors, all advanced together sample by sample:
// a sample costs a complex product a sine rather than a call of sin(), and
// the sines, independent of each other, keep the processor busy.
// Each starts at phase 0, silent, so that a note begins without a click.

#include <cstddef>
#include <vector>

class PhasorBank {
public:
    // A sine of `hz` starting at `amplitude` and fading as
    // exp(-decay t), t in seconds.
    void add(double hz, double amplitude, double decay);
    // The next out.size() samples of the sines' sum, over `out`.
    void render(std::vector<double>& out);

private:
    double advance(size_t k);

    std::vector<double> re_, im_, cos_, sin_;
};
