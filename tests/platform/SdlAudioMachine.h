#pragma once
// The SDL backend with its sound on one of SDL's audio drivers that need no
// sound card: "dummy" plays into nothing at a real device's pace, "disk"
// also writes every mixed sample to a file the test reads afterwards.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/SdlPlatform.h"
#include "support/TestSupport.h"

namespace zttest {

class SdlAudioMachine : public ::testing::Test {
protected:
    // Chooses the driver the next openAudio or openMusic starts.
    void useDriver(const char* driver);
    // The device's output so far: 16-bit samples at 22050 a second. The
    // file is complete once the device has closed.
    std::vector<int16_t> output() const;
    // Lets the machine run for `ms`, answering its message queue as the
    // game's loop does.
    void run(uint32_t ms);

    TempDir dir;
    platform::SdlPlatform machine;
};

// A wave file of 16-bit mono samples at 22050 a second.
std::string WaveFile(const std::vector<int16_t>& samples);
// `count` samples of one value.
std::vector<int16_t> Level(int16_t value, size_t count);
// How many samples of `output` are within `tolerance` of `value`.
size_t CountNear(const std::vector<int16_t>& output, int value, int tolerance = 0);

}  // namespace zttest
