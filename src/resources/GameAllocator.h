#pragma once
// The game's block allocator for resource data, pictures and buffers. It
// counts live blocks and refuses more than MaxLiveBlocks of them.

#include <cstdint>

constexpr int32_t MaxLiveBlocks = 2000;

// A block of size bytes at a fixed address; error 65 when there is no
// memory, the size is negative or the live-block limit is passed.
void* mallocGame(long size);

// Returns a block from mallocGame; error 66 for a null block or more frees
// than allocations.
void freeGame(void* block);
