#include "resources/GameAllocator.h"

#include <cstdlib>

#include "resources/ResourcesState.h"
#include "startup/Messages.h"


void* mallocGame(long size) {
    ++resources.liveBlocks;
    // A zero-sized request still gets a block of its own, so that it can be
    // told apart from a failure and freed like any other.
    void* block = size < 0 ? nullptr : std::malloc(size == 0 ? 1 : static_cast<size_t>(size));
    if (block == nullptr || resources.liveBlocks > MaxLiveBlocks) {
        std::free(block);
        RaiseError(MessageText(65), size);
    }
    return block;
}

void freeGame(void* block) {
    --resources.liveBlocks;
    if (block == nullptr || resources.liveBlocks < 0) RaiseError("%s", MessageText(66));
    std::free(block);
    ++resources.freedBlocks;
}
