#pragma once
// Little-endian fields of the game's binary files, read and written byte by
// byte so that no layout of the machine leaks into a file.

#include <cstdint>

inline uint16_t GetU16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

inline int16_t GetI16(const uint8_t* bytes) { return static_cast<int16_t>(GetU16(bytes)); }

inline uint32_t GetU32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

inline int32_t GetI32(const uint8_t* bytes) { return static_cast<int32_t>(GetU32(bytes)); }

inline void PutU16(uint8_t* bytes, uint16_t value) {
    bytes[0] = static_cast<uint8_t>(value);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

inline void PutU32(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
}
