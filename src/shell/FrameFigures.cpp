/*
 * Holds the global frame figures and derives the status line's rate, either from the four timing
 * figures or from the count of frames shown each second.
 */
#include "shell/FrameFigures.h"

#include <cstdio>

FrameFiguresData FrameFigures;

// The average moves halfway to the new value each call: 10 and 20 give 15.
uint32_t RunningAverage(uint32_t average, uint32_t value) { return (value + average) / 2u; }

double FramesPerSecond(const FrameFiguresData& figures) {
    uint32_t sum = figures.viewPreparation + figures.actions + figures.viewDrawing + figures.present;
    // Adding 1 keeps the divisor above zero; a sum of 19 ms gives 50 fps.
    return 1000.0 / (static_cast<double>(sum) + 1.0);
}

void CountShownFrame(FrameFiguresData& figures, uint32_t nowMs) {
    // Unsigned subtraction keeps the one-second test right when the tick count wraps.
    if (nowMs - figures.secondStart >= 1000u) {
        figures.shownPerSecond = figures.shownThisSecond;
        figures.shownThisSecond = 0;
        figures.secondStart = nowMs;
    }
    ++figures.shownThisSecond;
}

std::string FrameRateText(const FrameFiguresData& figures, bool smooth) {
    char text[32];
    const double rate = smooth ? static_cast<double>(figures.shownPerSecond) : FramesPerSecond(figures);
    std::snprintf(text, sizeof text, "%2.0f fps", rate);
    return text;
}
