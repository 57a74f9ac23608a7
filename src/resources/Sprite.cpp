/*
 * Builds each in-memory sprite as one allocator block: a Sprite struct, then its pixels, sized by
 * SpriteBlockSize with a spare pixel and rounding. Loading parses the stored header, checks it
 * against the entry's size with SpriteFits, places the struct in a new block and reads the pixels
 * behind it. Freeing gives the whole block back at once, and pixels are converted to 5-5-5 or
 * given effects in place.
 */
#include "resources/Sprite.h"

#include <new>

#include "resources/EntryErrors.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"

namespace {

// Pixels of a sprite start at the end of its header; the next part of a
// block starts at a multiple of this.
constexpr int64_t BlockAlignment = alignof(Sprite);

}  // namespace

// Reads bytes 0 to 13; the stored pixel address at 14 is not read.
StoredSpriteHeader ParseSpriteHeader(const uint8_t* bytes) {
    return StoredSpriteHeader{GetI16(bytes), GetI16(bytes + 2), GetU16(bytes + 4),
                              GetI16(bytes + 6), GetI16(bytes + 8), GetI32(bytes + 10)};
}

void WriteSpriteHeader(uint8_t* bytes, const StoredSpriteHeader& header) {
    PutU16(bytes, static_cast<uint16_t>(header.width));
    PutU16(bytes + 2, static_cast<uint16_t>(header.height));
    PutU16(bytes + 4, header.flags);
    PutU16(bytes + 6, static_cast<uint16_t>(header.period));
    PutU16(bytes + 8, static_cast<uint16_t>(header.phase));
    PutU32(bytes + 10, static_cast<uint32_t>(header.size));
    PutU32(bytes + 14, 0);  // the pixel address is set on load
}

bool SpriteFits(const StoredSpriteHeader& header, int64_t available) {
    if (header.width < 0 || header.height < 0 || header.size < 0) return false;
    int64_t pixelBytes = int64_t{header.width} * header.height * 2;
    // A 10 x 10 sprite with size 200 fits 218 bytes exactly: 18 + 200 for both tests.
    return StoredSpriteHeaderSize + pixelBytes <= available && StoredSpriteHeaderSize + int64_t{header.size} <= available;
}

int64_t SpriteBlockSize(int64_t pixelBytes) {
    // Where Sprite aligns to 8, 200 pixel bytes plus the spare 2 round up to 208.
    int64_t rounded = (pixelBytes + 2 + BlockAlignment - 1) / BlockAlignment * BlockAlignment;
    return static_cast<int64_t>(sizeof(Sprite)) + rounded;
}

Sprite* PlaceSprite(void* place, const StoredSpriteHeader& header) {
    auto* sprite = new (place) Sprite{header.width, header.height, header.flags, header.period, header.phase, 0, header.size,
                                      nullptr};
    // The pixels start right after the Sprite struct, the part SpriteBlockSize counts with
    // sizeof(Sprite).
    sprite->pixels = reinterpret_cast<uint16_t*>(sprite + 1);
    return sprite;
}

Sprite* createSprite(int16_t width, int16_t height, uint16_t flags) {
    int64_t pixelBytes = int64_t{width} * height * 2;
    int64_t blockSize = width < 0 || height < 0 ? -1 : SpriteBlockSize(pixelBytes);
    void* block = mallocGame(static_cast<long>(blockSize));
    return PlaceSprite(block, StoredSpriteHeader{width, height, flags, 1, 0, static_cast<int32_t>(pixelBytes)});
}

void freeSprite(Sprite* sprite) { freeGame(sprite); }

Sprite* readSprite(Stream& stream, int32_t size, const char* entryName) {
    uint8_t stored[StoredSpriteHeaderSize];
    if (size < StoredSpriteHeaderSize || stream.read(stored, StoredSpriteHeaderSize) != StoredSpriteHeaderSize)
        RejectEntry(15, stream.name(), entryName, "%d bytes are too few for a sprite", size);
    StoredSpriteHeader header = ParseSpriteHeader(stored);
    if (!SpriteFits(header, size))
        RejectEntry(15, stream.name(), entryName, "sprite of %d x %d pixels and %d bytes does not fit in %d bytes",
                    header.width, header.height, header.size, size);
    // The block holds all the entry's bytes after the header, not only width x height pixels;
    // SpriteFits made sure those pixels lie inside.
    int64_t pixelBytes = size - StoredSpriteHeaderSize;
    Sprite* sprite = PlaceSprite(mallocGame(static_cast<long>(SpriteBlockSize(pixelBytes))), header);
    if (stream.read(sprite->pixels, pixelBytes) != pixelBytes) {
        // The block is given back before the entry is rejected.
        freeSprite(sprite);
        RejectEntry(16, stream.name(), entryName, "the sprite's pixels end early");
    }
    // Stored period and phase are overridden: every sprite read here starts at period 1, phase 0.
    sprite->period = 1;
    sprite->phase = 0;
    return sprite;
}

void convertTo555(Sprite* sprite) {
    uint16_t* pixels = sprite->pixels;
    for (int32_t i = 0; i < sprite->size / 2; ++i) {
        uint16_t p = pixels[i];
        // Red and the top five green bits move down one while blue stays: 0xFFFF becomes 0x7FE0 +
        // 0x1F = 0x7FFF.
        pixels[i] = static_cast<uint16_t>(((p & 0xFFC0) >> 1) + (p & 0x1F));
    }
}

void setEffect(Sprite* sprite, uint16_t flags, int16_t period, int16_t phase) {
    sprite->flags |= flags;
    sprite->period = period == 0 ? 1 : period;
    // Flags are only added, never cleared; period 0 with phase 5 gives period 1, phase 1.
    sprite->phase = phase > sprite->period ? sprite->period : phase;
}
