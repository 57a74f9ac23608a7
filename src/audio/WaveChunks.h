#pragma once
// Where a wave's format and samples lie: after the 12-byte RIFF header the
// bytes are searched one at a time for "fmt ", whose format structure
// follows 8 bytes on, and from there for "data", whose 32-bit size follows
// it and whose samples start 8 bytes after it. Chunks of other kinds
// before them (lists of text, cue points) are passed over by the search;
// the RIFF and WAVE tags are not checked.

#include <cstddef>
#include <cstdint>

#include "platform/Platform.h"

struct WaveChunks {
    platform::WaveFormat format;
    const uint8_t* samples = nullptr;  // inside the wave's bytes
    uint32_t sampleBytes = 0;
    // Why the wave cannot be played (a chunk missing, samples running past
    // the end, a format or a rate outside 100..200000 a second that no
    // device takes, not one whole sample); null when it can.
    const char* problem = nullptr;
};

// Never reads outside the `size` bytes of `wave`.
WaveChunks FindWaveChunks(const uint8_t* wave, size_t size);
