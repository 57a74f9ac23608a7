/*
 * Builds byte images in the layouts the game's readers parse: a sprite as header plus
 * little-endian pixels, a sequence as header, frame table and its frames' sprite bytes in order,
 * and a library as count, directory and data appended in item order.
 */
#include "resources/StoredResources.h"

#include <algorithm>

#include "resources/Flic.h"
#include "resources/LittleEndian.h"
#include "resources/ResourceLibrary.h"
#include "resources/Sprite.h"

namespace {

void Append(Bytes& to, const Bytes& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

Bytes StoredSpriteBytes(int16_t width, int16_t height, uint16_t flags, const std::vector<uint16_t>& pixels) {
    const auto pixelBytes = static_cast<int32_t>(pixels.size() * 2);
    Bytes bytes(static_cast<size_t>(StoredSpriteHeaderSize + pixelBytes));
    WriteSpriteHeader(bytes.data(), StoredSpriteHeader{width, height, flags, 1, 0, pixelBytes});
    // Each pixel is put little-endian after the 18-byte header; width and height are not checked
    // against the pixel count.
    for (size_t i = 0; i < pixels.size(); ++i) PutU16(bytes.data() + StoredSpriteHeaderSize + 2 * i, pixels[i]);
    return bytes;
}

Bytes StoredFlicBytes(int16_t angleStep, int16_t framesPerDirection, const std::vector<StoredFrame>& frames) {
    const auto count = static_cast<int16_t>(frames.size());
    Bytes bytes(static_cast<size_t>(StoredFlicHeaderSize + StoredFlicFrameSize * count));
    PutU16(bytes.data(), static_cast<uint16_t>(angleStep));
    PutU16(bytes.data() + 2, static_cast<uint16_t>(framesPerDirection));
    PutU16(bytes.data() + 4, static_cast<uint16_t>(count));
    // Only delay, x and y are set; the rest of each frame entry stays zero.
    for (int i = 0; i < count; ++i) {
        uint8_t* entry = bytes.data() + StoredFlicHeaderSize + StoredFlicFrameSize * i;
        const StoredFrame& frame = frames[static_cast<size_t>(i)];
        PutU16(entry, static_cast<uint16_t>(frame.delay));
        PutU16(entry + 2, static_cast<uint16_t>(frame.x));
        PutU16(entry + 4, static_cast<uint16_t>(frame.y));
    }
    for (const StoredFrame& frame : frames) Append(bytes, frame.sprite);
    return bytes;
}

Bytes LibraryFileBytes(const std::vector<LibraryItem>& items) {
    const auto count = static_cast<int32_t>(items.size());
    Bytes bytes(static_cast<size_t>(LibraryCountSize + StoredEntrySize * count));
    PutU32(bytes.data(), static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const LibraryItem& item = items[static_cast<size_t>(i)];
        uint8_t* entry = bytes.data() + LibraryCountSize + StoredEntrySize * i;
        // At most 255 name bytes are copied; the zero bytes after them end the name, as the
        // directory reader requires.
        std::copy_n(item.name.begin(), std::min<size_t>(item.name.size(), ResourceNameSize - 1), entry);
        PutU32(entry + 256, static_cast<uint32_t>(item.data.size()));
        // The offset is the image's length before this item's data is appended: with two items the
        // first starts at 4 + 2 x 270 = 544.
        PutU32(entry + 260, static_cast<uint32_t>(bytes.size()));
        Append(bytes, item.data);
    }
    return bytes;
}
