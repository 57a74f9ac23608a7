#include "audio/WaveChunks.h"

#include <cstring>

#include "resources/LittleEndian.h"

namespace {

constexpr size_t RiffHeaderBytes = 12;
constexpr size_t TagBytes = 4;
constexpr size_t ChunkHeadBytes = 8;     // tag and 32-bit size
constexpr size_t FormatStructBytes = 16;
constexpr uint16_t PcmFormat = 1;
// The rates that every sound device takes, in samples a second.
constexpr uint32_t LowestRate = 100;
constexpr uint32_t HighestRate = 200000;

// Where the first `tag` at or after `from` lies with its chunk head inside
// the wave; `size` when there is none.
size_t FindTag(const uint8_t* wave, size_t size, size_t from, const char* tag) {
    for (size_t at = from; at + ChunkHeadBytes <= size; ++at)
        if (std::memcmp(wave + at, tag, TagBytes) == 0) return at;
    return size;
}

// Format tag, channels, samples per second; then the byte rate and block
// alignment, which follow from the rest; then bits per sample.
platform::WaveFormat ReadFormat(const uint8_t* format) {
    platform::WaveFormat read;
    read.formatTag = GetU16(format);
    read.channels = GetU16(format + 2);
    read.samplesPerSecond = GetU32(format + 4);
    read.bitsPerSample = GetU16(format + 14);
    return read;
}

bool Playable(const platform::WaveFormat& format) {
    return format.formatTag == PcmFormat && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) && format.samplesPerSecond != 0;
}

WaveChunks Unplayable(const char* problem) {
    WaveChunks chunks;
    chunks.problem = problem;
    return chunks;
}

}  // namespace

WaveChunks FindWaveChunks(const uint8_t* wave, size_t size) {
    const size_t fmt = FindTag(wave, size, RiffHeaderBytes, "fmt ");
    if (fmt == size) return Unplayable("no \"fmt \" chunk");
    if (size - fmt < ChunkHeadBytes + FormatStructBytes) return Unplayable("the \"fmt \" chunk is cut short");
    WaveChunks chunks;
    chunks.format = ReadFormat(wave + fmt + ChunkHeadBytes);
    if (!Playable(chunks.format)) return Unplayable("not 8- or 16-bit PCM of one or two channels");
    if (chunks.format.samplesPerSecond < LowestRate || chunks.format.samplesPerSecond > HighestRate)
        return Unplayable("a sample rate outside 100 to 200000 a second");
    const size_t data = FindTag(wave, size, fmt + TagBytes, "data");
    if (data == size) return Unplayable("no \"data\" chunk");
    chunks.sampleBytes = GetU32(wave + data + TagBytes);
    if (chunks.sampleBytes > size - data - ChunkHeadBytes)
        return Unplayable("the samples run past the end of the entry");
    if (chunks.sampleBytes < chunks.format.channels * chunks.format.bitsPerSample / 8u)
        return Unplayable("no whole sample");
    chunks.samples = wave + data + ChunkHeadBytes;
    return chunks;
}
