/*
 * Recomputes the CRC of every complete PNG chunk so that mutated chunk contents still pass the
 * decoder's checksum; two helpers read and write 32-bit big-endian fields.
 */
#include "PngChunks.h"

#include <zlib.h>

namespace zfuzz {

namespace {

constexpr char Signature[] = "\x89PNG\r\n\x1a\n";
constexpr size_t SignatureSize = sizeof Signature - 1;

uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void PutBigEndianAt(std::string& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

}  // namespace

std::string WithChunkChecksums(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.compare(0, SignatureSize, Signature) != 0) return bytes;
    for (size_t at = SignatureSize; at + 12 <= bytes.size();) {
        const uint32_t length = BigEndianAt(bytes, at);
        // Each chunk takes 12 bytes plus its data; the test subtracts from the remaining size so
        // it cannot overflow, and a length reaching past the end stops the walk with later bytes
        // unchanged.
        if (length > bytes.size() - at - 12) break;
        const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        PutBigEndianAt(bytes, at + 8 + length, static_cast<uint32_t>(crc32(0, typeAndData, length + 4)));
        at += 12 + length;
    }
    return bytes;
}

}  // namespace zfuzz
