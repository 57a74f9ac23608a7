#pragma once
// The level's light tables: how every palette colour looks at 32 levels of
// darkness (as palette indices and as screen pixels) and how two palette
// colours mix when one is drawn translucent over the other. The polygon
// fills read the current tables and the level's two light distances.

#include <cstdint>

#include "world/ColourArithmetic.h"

constexpr int32_t LightStorageSize = 8448;  // the shade table and room to align it
constexpr int32_t LightShadeBytes = LightLevels * PaletteEntries;
constexpr int32_t LightPixelBytes = LightLevels * PaletteEntries * 2;
constexpr int32_t LightBlendBytes = PaletteEntries * PaletteEntries;
constexpr int32_t LightPixelOffset = LightShadeBytes;
constexpr int32_t LightBlendOffset = LightShadeBytes + LightPixelBytes;
// The smallest light resource: shade, pixel and blend tables.
constexpr int32_t LightResourceBytes = LightBlendOffset + LightBlendBytes;

constexpr int32_t DefaultLightEdge = 512;
constexpr int32_t DefaultLightStep = 384;

struct LightTables {
    uint8_t* storage = nullptr;  // a block of LightStorageSize bytes from mallocGame
    uint8_t* shade = nullptr;    // 32 rows of 256 palette indices, at a multiple of 256 inside storage
    uint16_t pixel[LightLevels][PaletteEntries] = {};              // colour i at darkness j as a screen pixel
    uint8_t paletteLevels[LightLevels][PaletteEntries][3] = {};    // colour i at darkness j, 8-bit components
    uint8_t blend[PaletteEntries][PaletteEntries] = {};            // colour a drawn translucent over colour b

    // Row j of the shade table.
    uint8_t* shadeRow(int j) const { return shade + j * PaletteEntries; }
};

// The light state of the running game: the tables the fills read and the
// level's light distances (a point at depth d is fully lit up to LightEdge
// and loses one of 32 levels every LightStep beyond it).
struct LightState {
    LightTables* current = nullptr;  // the tables last initialised or loaded
    int32_t LightEdge = DefaultLightEdge;
    int32_t LightStep = DefaultLightStep;

    void reset() { *this = LightState{}; }
};

extern LightState light;

// Allocates the storage (giving back any the tables held), makes every
// shade row the identity and makes these tables current.
void InitIdentityLight(LightTables& tables);

// Copies the shade, pixel and blend tables of a light resource of `size`
// bytes and makes these tables current. A resource shorter than
// LightResourceBytes is refused with error 15 naming `name`.
void LoadLightTables(LightTables& tables, const uint8_t* resource, int32_t size, const char* name = "");

// Rebuilds the pixel table from a palette of 6-bit components in the
// current pixel format; the current tables stay as they are.
void BuildPixelTable(LightTables& tables, const uint8_t* palette);

// Gives back the storage block; the tables stop being current.
void ReleaseLightTables(LightTables& tables);
