/*
 * Reads entries straight from their place in the library, either as raw bytes or as a sprite or
 * sequence through the game's readers. The handles release those blocks with freeGame.
 */
#include "LibraryEntries.h"

#include "resources/GameAllocator.h"

// Blocks made by the game's readers go back through the game's own allocator.
void GameBlockDeleter::operator()(void* block) const { freeGame(block); }

Bytes EntryBytes(ResourceLibrary& library, int32_t index) {
    Bytes bytes(static_cast<size_t>(library.entry(index).size));
    library.seekToEntry(index).read(bytes.data(), static_cast<int64_t>(bytes.size()));
    return bytes;
}

SpriteHandle ReadEntrySprite(ResourceLibrary& library, int32_t index) {
    const ResourceEntry& entry = library.entry(index);
    return SpriteHandle(readSprite(library.seekToEntry(index), entry.size, entry.name));
}

FlicHandle ReadEntryFlic(ResourceLibrary& library, int32_t index) {
    const ResourceEntry& entry = library.entry(index);
    return FlicHandle(readFlic(library.seekToEntry(index), entry.size, entry.name));
}
