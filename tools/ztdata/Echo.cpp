/*
 * The signal is first padded with the tail. The repeats then come from a feedback delay line
 * through a single low-pass filter, so each later repeat is filtered once more than the one
 * before. Finally the repeats are scaled by wet and added in.
 */
#include "Echo.h"

#include "Filters.h"

void AddEcho(Signal& signal, const EchoSettings& echo, double tailSeconds) {
    signal.resize(signal.size() + SamplesIn(tailSeconds));
    const size_t delay = SamplesIn(echo.delaySeconds);
    Signal repeats(signal.size());
    LowPass darker(2800);
    for (size_t i = delay; i < signal.size(); ++i)
        repeats[i] = darker(signal[i - delay] + static_cast<float>(echo.feedback) * repeats[i - delay]);
    for (size_t i = 0; i < signal.size(); ++i) signal[i] += static_cast<float>(echo.wet) * repeats[i];
}
