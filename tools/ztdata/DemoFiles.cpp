#include "DemoFiles.h"

#include <algorithm>
#include <cstdint>

#include "FileBytes.h"

namespace {

constexpr uint32_t Forward = 0x400, TurnLeft = 0x4, TurnRight = 0x8, Run = 0x2000, EndCommand = 0x80000000u;
constexpr size_t CommandWords = 16384;

struct Stretch {
    uint32_t command;
    int steps;
};

// Stand, walk up to the door, through it and up the passage, look round.
constexpr Stretch Walk[] = {{0, 20}, {Forward, 40}, {Forward | Run, 30}, {TurnLeft, 12}, {0, 10},
                            {TurnRight, 24}, {0, 10}, {TurnLeft, 12}, {Forward, 20}, {0, 24}};

Bytes CommandFile() {
    Bytes bytes(CommandWords * 4, 0);
    size_t at = 0;
    const auto put = [&](uint32_t word) {
        for (int i = 0; i < 4; ++i) bytes[at++] = static_cast<uint8_t>(word >> (8 * i));
    };
    for (const Stretch& stretch : Walk)
        for (int step = 0; step < stretch.steps; ++step) put(stretch.command);
    put(EndCommand);
    return bytes;
}

}  // namespace

int WriteDemos(const std::vector<LevelFile>& levels, const std::string& outFolder) {
    const auto first = std::find_if(levels.begin(), levels.end(), [](const LevelFile& l) { return l.base == "LEVEL1"; });
    if (first == levels.end()) return 0;
    WriteLevels({LevelFile{"DEMO1", first->text}}, outFolder);
    const Bytes commands = CommandFile();
    WriteFileBytes(outFolder + "/rec1.cmd", commands);
    WriteFileBytes(outFolder + "/rec1-1.cmd", commands);
    return 1;
}
