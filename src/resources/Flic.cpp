/*
 * Reads a stored animation sequence into one allocator block and looks up its frames by direction.
 * readFlic reads the whole entry into memory. ParseLayout then checks the frame table and every
 * stored sprite against the entry's size and adds up the block's size. Only after that does
 * BuildFlic lay out the header, the frame table and the sprites in that block. The lookups turn an
 * angle into the first frame of its direction, add the caller's frame number and refuse any index
 * outside the table.
 */
#include "resources/Flic.h"

#include <algorithm>
#include <new>
#include <vector>

#include "resources/EntryErrors.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"
#include "startup/Messages.h"

namespace {

// What ParseLayout learned, kept so that BuildFlic copies without checking again.
struct StoredFlicLayout {
    int16_t angleStep;
    int16_t framesPerDirection;
    int16_t count;
    std::vector<StoredSpriteHeader> sprites;
    std::vector<int32_t> spriteOffsets;  // of each stored sprite header in the entry
    int64_t blockSize;                    // bytes the sequence takes in memory
};

// Walks the stored sequence and checks that its table and every frame lie
// within the entry's bytes.
StoredFlicLayout ParseLayout(const std::vector<uint8_t>& bytes, const Stream& stream, const char* entryName) {
    const int64_t size = static_cast<int64_t>(bytes.size());
    if (size < StoredFlicHeaderSize)
        RejectEntry(15, stream.name(), entryName, "%lld bytes are too few for a sequence", static_cast<long long>(size));
    StoredFlicLayout layout{GetI16(bytes.data()), GetI16(bytes.data() + 2), GetI16(bytes.data() + 4), {}, {}, 0};
    // The first stored sprite follows the frame table: with 3 frames it starts at 12 + 3 x 10 =
    // 42.
    int64_t position = StoredFlicHeaderSize + int64_t{StoredFlicFrameSize} * layout.count;
    if (layout.count < 0 || position > size)
        RejectEntry(15, stream.name(), entryName, "frame table of %d frames runs past the sequence's %lld bytes",
                    layout.count, static_cast<long long>(size));
    layout.blockSize = static_cast<int64_t>(sizeof(Flic) + sizeof(FlicFrame) * static_cast<size_t>(layout.count));
    for (int i = 0; i < layout.count; ++i) {
        StoredSpriteHeader header{};
        bool fits = position + StoredSpriteHeaderSize <= size;
        if (fits) {
            header = ParseSpriteHeader(bytes.data() + position);
            // A frame must fit both the bytes left in the entry and the size its own header gives.
            fits = SpriteFits(header, size - position) && SpriteFits(header, StoredSpriteHeaderSize + int64_t{header.size});
        }
        if (!fits) RejectEntry(15, stream.name(), entryName, "frame %d runs past the sequence's %lld bytes", i,
                               static_cast<long long>(size));
        layout.sprites.push_back(header);
        layout.spriteOffsets.push_back(static_cast<int32_t>(position));
        layout.blockSize += SpriteBlockSize(header.size);
        position += StoredSpriteHeaderSize + header.size;
    }
    return layout;
}

Flic* BuildFlic(const std::vector<uint8_t>& bytes, const StoredFlicLayout& layout) {
    // The block holds the Flic header, then the frame table, then every sprite in order, the same
    // parts whose sizes were summed into blockSize.
    auto* block = static_cast<uint8_t*>(mallocGame(static_cast<long>(layout.blockSize)));
    auto* flic = new (block) Flic{layout.angleStep, layout.framesPerDirection, layout.count, 0, nullptr};
    flic->frames = new (block + sizeof(Flic)) FlicFrame[layout.count];
    uint8_t* place = block + sizeof(Flic) + sizeof(FlicFrame) * static_cast<size_t>(layout.count);
    for (int i = 0; i < layout.count; ++i) {
        // The i-th stored table entry, whose three 16-bit fields become delay, x and y: frame 2
        // sits at 12 + 2 x 10 = 32.
        const uint8_t* entry = bytes.data() + StoredFlicHeaderSize + i * StoredFlicFrameSize;
        const StoredSpriteHeader& header = layout.sprites[static_cast<size_t>(i)];
        Sprite* sprite = PlaceSprite(place, header);
        sprite->flags = SpriteKeyed;
        const uint8_t* pixels = bytes.data() + layout.spriteOffsets[static_cast<size_t>(i)] + StoredSpriteHeaderSize;
        std::copy(pixels, pixels + header.size, reinterpret_cast<uint8_t*>(sprite->pixels));
        flic->frames[i] = FlicFrame{GetI16(entry), GetI16(entry + 2), GetI16(entry + 4), sprite};
        // Advancing by the same SpriteBlockSize that ParseLayout added ends the last sprite at the
        // block's end.
        place += SpriteBlockSize(header.size);
    }
    return flic;
}

// The frame index j of `frame` within the direction of `angle`, with the
// frame clamped into the direction.
int32_t ClampedIndex(const Flic* flic, int16_t frame, int16_t angle) {
    // With 4 frames per direction, frame -2 becomes 0 and frame 9 becomes 3.
    int32_t f = frame < 0 ? 0 : frame;
    if (f >= flic->framesPerDirection) f = flic->framesPerDirection - 1;
    return FirstFrameOfAngle(flic, angle) + f;
}

// Out-of-range frames are thrown as plain texts; a negative index (from
// a negative angle or an empty direction) is refused as well.
const FlicFrame& FrameOrThrow(const Flic* flic, int32_t j, const char* text) {
    if (j >= flic->count || j < 0) ThrowText("%s", text);
    return flic->frames[j];
}

}  // namespace

Flic* readFlic(Stream& stream, int32_t size, const char* entryName) {
    // A negative size reads nothing; a short read is rejected with error 16 before anything is
    // parsed or allocated.
    std::vector<uint8_t> bytes(static_cast<size_t>(size < 0 ? 0 : size));
    int64_t got = stream.read(bytes.data(), static_cast<int64_t>(bytes.size()));
    if (got != static_cast<int64_t>(bytes.size()))
        RejectEntry(16, stream.name(), entryName, "the sequence ends after %lld of %d bytes",
                    static_cast<long long>(got), size);
    return BuildFlic(bytes, ParseLayout(bytes, stream, entryName));
}

void convertFlicTo555(Flic* flic) {
    for (int i = 0; i < flic->count; ++i) convertTo555(flic->frames[i].sprite);
}

int32_t FirstFrameOfAngle(const Flic* flic, int32_t angle) {
    int32_t step = flic->angleStep;
    if (step == 0) return 0;
    // Adding half a step rounds to the nearest direction: with a step of 45 and 4 frames per
    // direction, angle 100 gives 122 / 45 = 2, so frame 8; angle 350 gives 372 % 360 = 12, back to
    // direction 0.
    return (angle + step / 2) % 360 / step * flic->framesPerDirection;
}

FlicFrameInfo nextFrame(const Flic* flic, int16_t angle, int16_t& frame) {
    // The counter is raised first, so a counter of -1, as left after the last frame, starts the
    // direction at frame 0.
    ++frame;
    if (frame >= flic->framesPerDirection) {
        frame = -1;
        return FlicFrameInfo{nullptr, 0, 0, 0};
    }
    const FlicFrame& entry = FrameOrThrow(flic, FirstFrameOfAngle(flic, angle) + frame, "Flic: j >= fl->count");
    return FlicFrameInfo{entry.sprite, entry.x, entry.y, entry.delay};
}

FlicFrameInfo frameAt(const Flic* flic, int16_t frame, int16_t angle) {
    const FlicFrame& entry = FrameOrThrow(flic, ClampedIndex(flic, frame, angle), "Flic: j>=fl->count || j < 0");
    return FlicFrameInfo{entry.sprite, 0, 0, entry.delay};
}

FlicFrameInfo frameInfo(const Flic* flic, int16_t frame, int16_t angle) {
    const FlicFrame& entry = FrameOrThrow(flic, ClampedIndex(flic, frame, angle), "Flic: j>=fl->count");
    return FlicFrameInfo{entry.sprite, entry.x, entry.y, entry.delay};
}
