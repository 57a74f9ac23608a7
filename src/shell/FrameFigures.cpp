#include "shell/FrameFigures.h"

#include <cstdio>

FrameFiguresData FrameFigures;

uint32_t RunningAverage(uint32_t average, uint32_t value) { return (value + average) / 2u; }

double FramesPerSecond(const FrameFiguresData& figures) {
    uint32_t sum = figures.viewPreparation + figures.actions + figures.viewDrawing + figures.present;
    return 1000.0 / (static_cast<double>(sum) + 1.0);
}

std::string FrameRateText(const FrameFiguresData& figures) {
    char text[32];
    std::snprintf(text, sizeof text, "%2.0f fps", FramesPerSecond(figures));
    return text;
}
