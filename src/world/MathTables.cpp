#include "world/MathTables.h"

#include <cmath>
#include <cstdlib>

int32_t SinCosTable[2 * TrigEntries];
int16_t SlopeAngleTable[101];
RayStepTables RayStepTable;

namespace {

// The game's own pi and its extended-precision 1/180: the tables depend on
// these exact values, not on the true pi.
constexpr double GamePi = 3.14159265359;
const long double OneOver180 = 1.0L / 180.0L;

// Degree i as radians, formed in extended precision, rounded to a double.
double Radians(int32_t degree) {
    return static_cast<double>(static_cast<long double>(degree) * GamePi * OneOver180);
}

int32_t Truncate(long double value) { return static_cast<int32_t>(value); }

void BuildSinCos() {
    for (int32_t i = 0; i < TrigEntries; ++i) {
        long double argument = Radians(i);
        SinCosTable[i] = Truncate(std::sin(argument) * 32768.0L);
        SinCosTable[CosineOffset + i] = Truncate(std::cos(argument) * 32768.0L);
    }
}

void BuildSlopeAngles() {
    SlopeAngleTable[100] = 45;
    int32_t fill = 0;
    int16_t previous = 0;
    for (int16_t degree = 0; degree <= 45; ++degree) {
        long double argument = Radians(degree);
        int32_t s = Truncate(std::fabs(std::sin(argument)) * 1000.0L);
        int32_t c = Truncate(std::fabs(std::cos(argument)) * 1000.0L);
        int32_t limit = s * 100 / c;
        for (; fill < limit; ++fill) SlopeAngleTable[fill] = previous;
        previous = degree;
    }
}

// Filled before main, so every later reader finds the tables ready.
struct TrigTablesAtStart {
    TrigTablesAtStart() { BuildTrigTables(); }
} trigTablesAtStart;

}  // namespace

void BuildTrigTables() {
    BuildSinCos();
    BuildSlopeAngles();
}

void BuildRayStepTable(int16_t cellSide) {
    const int32_t cellStep = static_cast<int32_t>(static_cast<uint32_t>(cellSide) << 16);
    float radians = 0.0f;
    for (int32_t i = 0; i < 360; ++i) {
        long double argument = radians;
        int32_t s = Truncate(std::sin(argument) * 1024.0L * 65536.0L);
        int32_t c = Truncate(std::cos(argument) * 1024.0L * 65536.0L);
        if (std::abs(s) > std::abs(c)) {
            RayStepTable.x[i] = s < 0 ? -cellStep : cellStep;
            RayStepTable.z[i] = (c / std::abs(s >> 16)) * cellSide;
        } else {
            RayStepTable.z[i] = c < 0 ? -cellStep : cellStep;
            RayStepTable.x[i] = (s / std::abs(c >> 16)) * cellSide;
        }
        radians += 0.017453292f;
    }
}
