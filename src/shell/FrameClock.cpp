/*
 * The frame period is kept in microseconds while the due time is kept in whole milliseconds, with
 * the leftover microseconds carried between frames.
 */
#include "shell/FrameClock.h"

#include <algorithm>

namespace {

constexpr int32_t FallbackRate = 60;

}  // namespace

void FrameClock::start(int32_t framesPerSecond, uint32_t nowMs) {
    periodUs_ = 1000000u / static_cast<uint32_t>(std::max(framesPerSecond, 1));
    nextMs_ = nowMs;
    carriedUs_ = 0;
}

uint32_t FrameClock::untilDue(uint32_t nowMs) const { return due(nowMs) ? 0 : nextMs_ - nowMs; }

void FrameClock::drawn(uint32_t nowMs) {
    // The signed difference keeps lateness right across a wrap of the millisecond clock.
    const int64_t lateUs = int64_t{static_cast<int32_t>(nowMs - nextMs_)} * 1000;
    if (lateUs >= periodUs_) {
        nextMs_ = nowMs;
        carriedUs_ = 0;
    }
    carriedUs_ += periodUs_;
    // At 16666 us a frame, the first step adds 16 ms and carries 666 us; the next adds 17 ms and
    // carries 332 us.
    nextMs_ += carriedUs_ / 1000;
    carriedUs_ %= 1000;
}

int32_t SmoothFrameRate(int32_t maxFps, int32_t refreshRate) {
    if (maxFps > 0) return maxFps;
    return refreshRate > 0 ? refreshRate : FallbackRate;
}
