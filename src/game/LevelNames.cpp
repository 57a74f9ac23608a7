/*
 * Builds the file names of levels, the test level and demos from the configured folders, a number
 * and the quality setting. It also holds the current demo number that every demo name uses. That
 * number is -1 until NextDemoLevelFileName first moves it on, so demo names asked for before then
 * carry -1.
 */
#include "game/LevelNames.h"

#include <algorithm>
#include <cstdio>

#include "game/GameFlow.h"
#include "platform/Paths.h"
#include "startup/Config.h"

DemoNumberState demoNumber;

namespace {

constexpr size_t NameSize = 260;

template <typename... Values>
std::string FormattedIn(const std::string& folder, const char* format, Values... values) {
    char name[NameSize];
    // snprintf cuts a longer name to fit the buffer with its terminator, so the name is never
    // longer than NameSize - 1 characters.
    std::snprintf(name, sizeof name, format, folder.c_str(), values...);
    return name;
}

template <typename... Values>
std::string Formatted(const char* format, Values... values) {
    return FormattedIn(config.baseFolder, format, values...);
}

std::string DemoCommandFileIn(const std::string& folder) {
    const long number = demoNumber.number;
    // A quality above 0 adds "-quality" to the name; 0 or below gives the plain name.
    if (config.quality > 0) return FormattedIn(folder, "%sdata\\rec%ld-%d.cmd", number, config.quality);
    return FormattedIn(folder, "%sdata\\rec%ld.cmd", number);
}

}  // namespace

std::string LevelFileName(int32_t level, int32_t /*subLevel*/) {
    // The int16_t cast wraps large values, so level 65537 gives 1 in the name.
    const int number = static_cast<int16_t>(level);
    if (config.quality > 0) return Formatted("%sDATA\\LEVEL%d-%d", number, config.quality);
    return Formatted("%sDATA\\LEVEL%d", number);
}

std::string TestLevelFileName() {
    if (config.quality > 0) return Formatted("%sDATA\\TEST-%d", config.quality);
    return Formatted("%sDATA\\TEST");
}

std::string NextDemoLevelFileName() {
    // A negative "MaxDemo" counts as 0: demo 1 every time.
    demoNumber.number = (demoNumber.number + 1) % (std::max(config.maxDemo, 0) + 1);
    if (demoNumber.number == 0) demoNumber.number = 1;
    game.levelNumber = demoNumber.number;
    return DemoLevelFileName();
}

std::string DemoLevelFileName() {
    const long number = demoNumber.number;
    if (config.quality > 0) return Formatted("%sdata\\DEMO%ld-%d", number, config.quality);
    return Formatted("%sdata\\DEMO%ld", number);
}

std::string DemoCommandFileName() {
    const std::string recorded = RecordedDemoFileName();
    // The player's folder is checked for a recording on every call, so one stored after a previous
    // replay is picked up the next time.
    return platform::FileExists(recorded) ? recorded : DemoCommandFileIn(config.baseFolder);
}

std::string RecordedDemoFileName() { return DemoCommandFileIn(config.userFolder); }
