// The wave chunk scan on any bytes: it never reads outside them, and the
// samples it finds lie inside them.

#include <cstdlib>

#include "audio/WaveChunks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const WaveChunks chunks = FindWaveChunks(data, size);
    if (chunks.problem == nullptr && (chunks.samples < data || chunks.samples + chunks.sampleBytes > data + size)) std::abort();
    return 0;
}
