/*
 * Holds the level's light tables and publishes the last tables set up through light.current for
 * the fills. InitIdentityLight builds an identity shade block aligned to 256 inside mallocGame
 * storage. LoadLightTables creates that storage on first use, then copies a resource over it.
 * ReleaseLightTables frees the storage.
 */
#include "world/LightTables.h"

#include <cstring>

#include "graphics/PixelFormat.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"
#include "startup/Messages.h"

LightState light;

namespace {

// The shade table starts at the first multiple of 256 past the block's start.
uint8_t* AlignedShade(uint8_t* storage) {
    auto address = reinterpret_cast<uintptr_t>(storage);
    // Rounds down to a multiple of 256 and adds 256, so the offset is 1..256: address 0x1010 gives
    // 0x1100, and an already aligned 0x1000 also moves to 0x1100.
    return storage + ((address & ~uintptr_t{0xFF}) + 256 - address);
}

}  // namespace

void InitIdentityLight(LightTables& tables) {
    // Freeing first keeps a repeated call from losing the earlier block.
    ReleaseLightTables(tables);
    tables.storage = static_cast<uint8_t*>(mallocGame(LightStorageSize));
    tables.shade = AlignedShade(tables.storage);
    for (int i = 0; i < PaletteEntries; ++i) tables.shade[i] = static_cast<uint8_t>(i);
    // Rows 1 onward copy row 0, so every darkness level maps each colour to itself.
    for (int j = 1; j < LightLevels; ++j) std::memcpy(tables.shadeRow(j), tables.shade, PaletteEntries);
    light.current = &tables;
}

void LoadLightTables(LightTables& tables, const uint8_t* resource, int32_t size, const char* name) {
    if (size < LightResourceBytes)
        RaiseError("%s %s: a light resource of %d bytes is shorter than its %d bytes of tables", MessageText(15), name,
                   size, LightResourceBytes);
    if (tables.storage == nullptr) InitIdentityLight(tables);
    std::memcpy(tables.shade, resource, LightShadeBytes);
    for (int j = 0; j < LightLevels; ++j)
        for (int i = 0; i < PaletteEntries; ++i)
            tables.pixel[j][i] = GetU16(resource + LightPixelOffset + 2 * (j * PaletteEntries + i));
    std::memcpy(tables.blend, resource + LightBlendOffset, LightBlendBytes);
    light.current = &tables;
}

void BuildPixelTable(LightTables& tables, const uint8_t* palette) {
    BuildPixelTable(&tables.pixel[0][0], palette, pixelFormat);
}

void ReleaseLightTables(LightTables& tables) {
    if (tables.storage != nullptr) freeGame(tables.storage);
    tables.storage = nullptr;
    tables.shade = nullptr;
    if (light.current == &tables) light.current = nullptr;
}
