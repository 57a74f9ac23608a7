#pragma once
// When the next frame is due at a steady rate: frames come a whole number of
// microseconds apart, counted on the millisecond clock; a clock that falls
// more than a frame behind starts again from now instead of catching up.

#include <cstdint>

class FrameClock {
public:
    // `framesPerSecond` frames a second (at least 1) from `nowMs` on; the
    // first is due at once.
    void start(int32_t framesPerSecond, uint32_t nowMs);
    bool due(uint32_t nowMs) const { return static_cast<int32_t>(nowMs - nextMs_) >= 0; }
    // Milliseconds until the next frame is due, 0 when it is.
    uint32_t untilDue(uint32_t nowMs) const;
    // A frame was drawn at `nowMs`: the next one is due a period later.
    void drawn(uint32_t nowMs);

private:
    uint32_t periodUs_ = 16667;
    uint32_t nextMs_ = 0;
    uint32_t carriedUs_ = 0;  // microseconds past nextMs_
};

// The rate frames are drawn at with smooth motion: MaxFps when set, else
// the display's refresh rate when the system tells it, else 60.
int32_t SmoothFrameRate(int32_t maxFps, int32_t refreshRate);
