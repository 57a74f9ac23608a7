#pragma once
// Bytes of stored resources as the game reads them: sprites, sequences and
// whole library files. Used by the tools that make libraries.

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A stored sprite: 18-byte header (period 1, phase 0) and its pixels.
Bytes StoredSpriteBytes(int16_t width, int16_t height, uint16_t flags, const std::vector<uint16_t>& pixels);

struct StoredFrame {
    int16_t delay;
    int16_t x;
    int16_t y;
    Bytes sprite;  // a stored sprite
};

// A stored sequence: header, frame table and the frames' sprites.
Bytes StoredFlicBytes(int16_t angleStep, int16_t framesPerDirection, const std::vector<StoredFrame>& frames);

struct LibraryItem {
    std::string name;  // Windows-1251 bytes, at most 255 of them
    Bytes data;
};

// A library file: count, directory, then every entry's data in order.
Bytes LibraryFileBytes(const std::vector<LibraryItem>& items);
