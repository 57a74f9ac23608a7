#pragma once
// The game's one picture type: a header and 16-bit pixels in one block of
// the game allocator. Stored sprites (library entries) carry an 18-byte
// header; in memory the header holds a real pointer to the pixels, which
// follow it in the same block.

#include <cstdint>

#include "resources/Stream.h"

// Sprite flags (bits of Sprite::flags).
enum SpriteFlags : uint16_t {
    SpriteTranslucent = 0x01,
    SpriteKeyed = 0x08,            // alone: pixel 0 is transparent in the scaled blit
    SpriteReversedOutline = 0x20,
    SpriteScrollRightBlack = 0x40,
    SpriteScrollLeftBlack = 0x80,
    SpriteSlideDownBlack = 0x100,
    SpriteSlideUpBlack = 0x200,
    SpriteScrollRightWrap = 0x400,
    SpriteScrollLeftWrap = 0x800,
    SpriteSlideDownWrap = 0x1000,
    SpriteSlideUpWrap = 0x2000,
    SpriteEffectBits = 0x3FC0,
};

// Size of the header of a stored sprite.
constexpr int32_t StoredSpriteHeaderSize = 18;

struct Sprite {
    int16_t width;
    int16_t height;
    uint16_t flags;
    int16_t period;    // number of effect steps
    int16_t phase;     // current effect step, 0..period
    // 256ths of a step past `phase`: a frame drawn between two logic steps
    // shows a sliding picture part of the way to its next step.
    int16_t phaseFraction;
    int32_t size;      // bytes of pixel data
    uint16_t* pixels;  // rows of width pixels, top row first, right after the header
};

// The fields of a stored sprite header.
struct StoredSpriteHeader {
    int16_t width;
    int16_t height;
    uint16_t flags;
    int16_t period;
    int16_t phase;
    int32_t size;
};

StoredSpriteHeader ParseSpriteHeader(const uint8_t* bytes);
void WriteSpriteHeader(uint8_t* bytes, const StoredSpriteHeader& header);

// True when a stored sprite with this header lies within `available` bytes
// (header included): a non-negative size, and width x height pixels and
// the size field both inside.
bool SpriteFits(const StoredSpriteHeader& header, int64_t available);

// Bytes of memory a sprite with `pixelBytes` bytes of pixels takes, header
// included, rounded so that the next block part stays aligned. One spare
// pixel follows the pixels: the floor fill reads texels in pairs.
int64_t SpriteBlockSize(int64_t pixelBytes);

// Lays a sprite with the stored header's fields into memory at `place`
// (SpriteBlockSize bytes); its pixels follow the header.
Sprite* PlaceSprite(void* place, const StoredSpriteHeader& header);

// A new sprite of width x height pixels (not cleared), period 1, phase 0.
Sprite* createSprite(int16_t width, int16_t height, uint16_t flags);
void freeSprite(Sprite* sprite);

// Reads a stored sprite of `size` bytes at the stream's position. A sprite
// that does not fit its size is rejected with error 15 naming the stream
// and `entryName`.
Sprite* readSprite(Stream& stream, int32_t size, const char* entryName = "");

// 5-6-5 to 5-5-5: keeps red and blue, drops the lowest green bit.
void convertTo555(Sprite* sprite);

// Adds flags; period 0 means 1; a phase beyond the period is the period.
void setEffect(Sprite* sprite, uint16_t flags, int16_t period, int16_t phase);
