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
    uint32_t shownPerSecond = 0;   // frames presented in the last whole second counted
    uint32_t shownThisSecond = 0;
    uint32_t secondStart = 0;      // the clock when that second began

    void reset() { *this = FrameFiguresData{}; }
};

extern FrameFiguresData FrameFigures;

// average = (value + average) / 2, unsigned.
uint32_t RunningAverage(uint32_t average, uint32_t value);

// Frames per second from the four figures: 1000 / (sum + 1).
double FramesPerSecond(const FrameFiguresData& figures);

// A frame was presented at `nowMs`; a second after the count began, the
// frames of that second become the frames shown per second.
void CountShownFrame(FrameFiguresData& figures, uint32_t nowMs);

// The status line's text, "%2.0f fps": with frames drawn between logic
// steps the frames shown per second, else the rate the four figures give.
std::string FrameRateText(const FrameFiguresData& figures, bool smooth);
