#pragma once
// Frame-time figures in milliseconds: what the status line's frame rate and
// the timing test report are computed from.

#include <cstdint>
#include <string>

struct FrameFiguresData {
    uint32_t actions = 0;          // scheduled-actions step
    uint32_t viewPreparation = 0;  // preparing the view
    uint32_t viewDrawing = 0;      // drawing the view
    uint32_t present = 0;          // presenting the frame (running average)

    void reset() { *this = FrameFiguresData{}; }
};

extern FrameFiguresData FrameFigures;

// average = (value + average) / 2, unsigned.
uint32_t RunningAverage(uint32_t average, uint32_t value);

// Frames per second from the four figures: 1000 / (sum + 1).
double FramesPerSecond(const FrameFiguresData& figures);

// The status line's text, "%2.0f fps".
std::string FrameRateText(const FrameFiguresData& figures);
