#pragma once
// The tool's view of library entries, read through the game's own readers
// without touching the load cache.

#include <memory>

#include "resources/Flic.h"
#include "resources/ResourceLibrary.h"
#include "resources/Sprite.h"
#include "resources/StoredResources.h"

struct GameBlockDeleter {
    void operator()(void* block) const;
};
using SpriteHandle = std::unique_ptr<Sprite, GameBlockDeleter>;
using FlicHandle = std::unique_ptr<Flic, GameBlockDeleter>;

Bytes EntryBytes(ResourceLibrary& library, int32_t index);
SpriteHandle ReadEntrySprite(ResourceLibrary& library, int32_t index);
FlicHandle ReadEntryFlic(ResourceLibrary& library, int32_t index);
