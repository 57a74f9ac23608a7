#pragma once
// What the sound card holds of sound samples, across every buffer, is kept
// within one budget: a level that names hundreds of sounds, or one large
// entry under many names, cannot make the game take gigabytes. Each set of
// samples holds its charge for as long as it lives.

#include <cstdint>

namespace platform {

// The budget, in bytes of samples as the card keeps them.
extern uint64_t sampleBudgetBytes;
constexpr uint64_t DefaultSampleBudgetBytes = uint64_t{256} << 20;

class SampleCharge {
public:
    // Charges `bytes` more, unless they would pass the budget; then the
    // charge holds nothing (held() is false) and the samples must not be
    // kept.
    explicit SampleCharge(uint64_t bytes);
    ~SampleCharge();
    SampleCharge(const SampleCharge&) = delete;
    SampleCharge& operator=(const SampleCharge&) = delete;

    bool held() const { return held_; }
    // Bytes charged now, by every live charge.
    static uint64_t total();

private:
    uint64_t bytes_ = 0;
    bool held_ = false;
};

}  // namespace platform
