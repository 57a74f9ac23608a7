#pragma once
// Process-wide state of the resources subsystem: the game allocator's count
// of live blocks, the one open resource library and the screenshot number.

#include <cstdint>

class ResourceLibrary;

struct ResourcesState {
    int32_t liveBlocks = 0;                     // blocks from mallocGame not yet freed
    ResourceLibrary* resourceLibrary = nullptr;  // the library the getters use
    int32_t screenshotNumber = 0;               // number of the next screenshot
    // Blocks freed so far: whatever keeps a copy made from a block's
    // contents knows it may be stale once this moves.
    uint32_t freedBlocks = 0;

    void reset() { *this = ResourcesState{}; }
};

extern ResourcesState resources;
