/*
 * Checks that bytes form a playable RIFF wave. After the 12-byte header, WaveProblem walks the
 * chunks, each with an 8-byte header that holds its size, and requires a format chunk that
 * FormatProblem accepts as 8- or 16-bit PCM with one or two channels, plus a data chunk. The first
 * problem found is returned as text, and an empty string means the wave is good.
 */
#include "WaveFormat.h"

#include <cstring>

#include "resources/LittleEndian.h"

namespace {

constexpr size_t RiffHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr uint32_t FormatSize = 16;

std::string FormatProblem(const uint8_t* format) {
    const uint16_t tag = GetU16(format), channels = GetU16(format + 2), bits = GetU16(format + 14);
    if (tag != 1) return "not PCM (format " + std::to_string(tag) + ")";
    if (channels < 1 || channels > 2) return std::to_string(channels) + " channels";
    if (bits != 8 && bits != 16) return std::to_string(bits) + " bits a sample";
    return {};
}

}  // namespace

bool LooksLikeWave(const Bytes& bytes) {
    return bytes.size() >= RiffHeaderSize && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::string WaveProblem(const Bytes& bytes) {
    if (!LooksLikeWave(bytes)) return "not a RIFF wave";
    bool format = false, data = false;
    for (size_t at = RiffHeaderSize; at + ChunkHeaderSize <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = GetU32(chunk + 4);
        // Comparing the size with the bytes that remain, instead of adding it to at, cannot
        // overflow on a huge size field; the loop test keeps this subtraction from wrapping.
        if (size > bytes.size() - at - ChunkHeaderSize) return "a chunk runs past the end";
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < FormatSize) return "format chunk too short";
            if (std::string problem = FormatProblem(chunk + ChunkHeaderSize); !problem.empty()) return problem;
            format = true;
        }
        data = data || std::memcmp(chunk, "data", 4) == 0;
        // Chunks are padded to an even length, so an odd size skips one more byte, e.g. size 5
        // advances by 8+5+1=14. A trailing partial header ends the loop without an error.
        at += ChunkHeaderSize + size + (size & 1);
    }
    if (!format) return "no format chunk";
    if (!data) return "no data chunk";
    return {};
}
