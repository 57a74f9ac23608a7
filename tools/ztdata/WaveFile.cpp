/*
 * Builds a RIFF wave file in memory, every number little-endian: the RIFF header, an optional LIST
 * chunk, a 16-byte PCM "fmt " chunk for 16-bit mono at SampleRate, then the data chunk. Small
 * helpers append four-character tags and 16- and 32-bit values to the growing byte vector.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>


namespace {

void Tag(Bytes& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

void Append(Bytes& bytes, const Bytes& more) {
    for (uint8_t byte : more) bytes.push_back(byte);
}

void U32(Bytes& bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void U16(Bytes& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// "LIST" "INFO" with one "ICMT" comment, padded to an even length.
Bytes ListChunk(const std::string& note) {
    // The comment is NUL-terminated, then padded to an even size: "ab" becomes "ab\0\0" (4 bytes),
    // while "abc" plus its NUL is already 4.
    std::string text = note + '\0';
    if (text.size() % 2 == 1) text += '\0';
    Bytes chunk;
    Tag(chunk, "LIST");
    // The LIST size counts "INFO" (4) and the ICMT header (8) with the text.
    U32(chunk, static_cast<uint32_t>(4 + 8 + text.size()));
    Tag(chunk, "INFO");
    Tag(chunk, "ICMT");
    U32(chunk, static_cast<uint32_t>(text.size()));
    for (char c : text) chunk.push_back(static_cast<uint8_t>(c));
    return chunk;
}

}  // namespace

Bytes WaveBytes(const std::vector<float>& samples, const std::string& note) {
    const Bytes list = note.empty() ? Bytes{} : ListChunk(note);
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    Bytes wave;
    Tag(wave, "RIFF");
    // The RIFF size counts "WAVE" (4), the LIST chunk, the whole fmt chunk (8 + 16 = 24) and the
    // data header (8) with the samples.
    U32(wave, static_cast<uint32_t>(4 + list.size() + 24 + 8 + dataSize));
    Tag(wave, "WAVE");
    Append(wave, list);
    Tag(wave, "fmt ");
    U32(wave, 16);
    U16(wave, 1);  // PCM
    U16(wave, 1);  // mono
    U32(wave, SampleRate);
    // The byte rate is two bytes per mono sample.
    U32(wave, SampleRate * 2);
    U16(wave, 2);
    U16(wave, 16);
    Tag(wave, "data");
    U32(wave, dataSize);
    for (float sample : samples)
        U16(wave, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f))));
    return wave;
}
