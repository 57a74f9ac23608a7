#pragma once
// What the level reader makes of a level file: the numbers, the palette,
// the objects of every declared character and the three maps.

#include <cstdint>

#include "world/World.h"

constexpr int32_t LevelNameSize = 32;  // 31 characters and the end
constexpr int32_t LevelTitleSize = 48;  // the level's own name: 47 characters and the end

struct LevelDescription {
    int16_t width;
    int16_t height;
    int16_t length;
    int16_t cellSide;
    int16_t cellHeight;
    int16_t floorColour;
    int16_t ceilingColour;
    int16_t minimumDistance;
    uint8_t palette[256 * 3];
    char paletteName[LevelNameSize];
    char lightName[LevelNameSize];
    char title[LevelTitleSize];  // "Level Name" in [Game Ini]; empty without one
    GameObject* objects[ObjectTableSize];  // owned until the world takes them
    uint8_t movingMap[MapCapacity];
    uint8_t thingMap[MapCapacity];
    uint8_t floorCeilingMap[MapCapacity];
};

// Destroys the objects the description still holds.
void ReleaseDescriptionObjects(LevelDescription& description);
