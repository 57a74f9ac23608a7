/*
 * Runs each sample of the lengthened signal through six comb filters in parallel, sums them,
 * passes the sum through two all-pass stages in turn, and adds a scaled share back to the sample.
 * Every comb and all-pass keeps its own ring buffer and position, so samples must reach them
 * strictly in order. They are built fresh in each call, so nothing carries over from one signal to
 * the next.
 */
#include "Reverb.h"

#include <vector>

namespace {

// Delays in samples at 22050 Hz, none a multiple of another, so the
// echoes never pile up into a tone.
constexpr size_t CombDelays[] = {557, 593, 641, 677, 709, 743};
constexpr size_t AllPassDelays[] = {277, 219};

// The loop's output is smoothed by a one-pole low-pass in held_ before it is fed back. A damping
// near 1 keeps more of the old value, so the highs fade faster on each round trip.
class Comb {
public:
    Comb(size_t delay, float feedback, float damping) : line_(delay), feedback_(feedback), damping_(damping) {}
    float operator()(float input) {
        // The slot is read before it is overwritten, so the output lags the input by exactly
        // line_.size() samples.
        const float out = line_[at_];
        held_ = out * (1 - damping_) + held_ * damping_;
        line_[at_] = input + held_ * feedback_;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

private:
    std::vector<float> line_;
    float feedback_, damping_, held_ = 0;
    size_t at_ = 0;
};

class AllPass {
public:
    explicit AllPass(size_t delay) : line_(delay) {}
    float operator()(float input) {
        const float delayed = line_[at_];
        line_[at_] = input + delayed * 0.5f;
        at_ = (at_ + 1) % line_.size();
        // The line stores the input plus half the delayed value, a fixed gain of 0.5.
        return delayed - input;
    }

private:
    std::vector<float> line_;
    size_t at_ = 0;
};

}  // namespace

void AddReverb(Signal& signal, const Room& room, double tailSeconds) {
    // Lengthens the signal first so the loops keep ringing past the last input sample.
    signal.resize(signal.size() + SamplesIn(tailSeconds));
    // A size of 0 gives feedback 0.7 and a size of 1 gives 0.98.
    const float feedback = static_cast<float>(0.7 + 0.28 * room.size);
    std::vector<Comb> combs;
    for (size_t delay : CombDelays) combs.emplace_back(delay, feedback, static_cast<float>(room.damping));
    std::vector<AllPass> diffusers(std::begin(AllPassDelays), std::end(AllPassDelays));
    // The wet level is shared out over the combs; a wet of 0.22 gives about 0.0367 for each.
    const float wet = static_cast<float>(room.wet) / static_cast<float>(combs.size());
    for (float& sample : signal) {
        float sum = 0;
        for (Comb& comb : combs) sum += comb(sample);
        for (AllPass& diffuser : diffusers) sum = diffuser(sum);
        // The combs have already taken the dry value, so the added reverberation is never fed back
        // in.
        sample += wet * sum;
    }
}
