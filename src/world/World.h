#pragma once
// The running level: its size, colours and palette, the object table of 256
// game objects indexed by map character, the three character grids and the
// faces of every cell.

#include <cstdint>

#include "objects/Placement.h"

class Face;
class GameObject;
struct ViewState;

constexpr int32_t MapCapacity = 4356;  // 66 x 66 cells
constexpr int32_t ObjectTableSize = 256;
constexpr uint8_t BlankCode = ' ';

// Grids as ObjectAhead names them.
enum MapGrid : int32_t { MovingGrid = 0, ThingGrid = 1, FloorCeilingGrid = 2 };

struct World {
    int16_t width = 0;
    int16_t height = 0;
    int16_t length = 0;
    int16_t floorColour = 0;
    int16_t ceilingColour = 0;
    int16_t minimumDistance = 0;
    int16_t mapItemFlag = 0;
    uint8_t palette[256 * 3] = {};
    GameObject* ObjectTable[ObjectTableSize] = {};  // owned
    int16_t cellCount = 0;
    ViewState* viewState = nullptr;
    Placement playerPlacement;
    GameObject* player = nullptr;
    int16_t cellSide = 0;
    int16_t cellHeight = 0;
    int16_t activeClones = 0;
    GameObject* viewer = nullptr;             // the object under "M"
    Face** cellFaces[MapCapacity] = {};       // per cell a null-terminated list, owned
    int32_t columnStep = 1;
    int32_t rowStride = 0;
    int16_t mapViewFlag = 0;
    char title[48] = {};  // the level's own name, shown as it starts

    // The grids: one character code per cell, index column + row x width.
    uint8_t MovingMap[MapCapacity] = {};
    uint8_t ThingMap[MapCapacity] = {};
    uint8_t FloorCeilingMap[MapCapacity] = {};
    uint8_t SeenCells[MapCapacity] = {};

    uint8_t* grid(int32_t which);
    // The cell of a point, clamped into the map.
    int32_t cellAt(int32_t x, int32_t z) const;
    int32_t cellOf(int32_t column, int32_t row) const;
    // True when the point lies on the map, not past its border.
    bool contains(int32_t x, int32_t z) const;
    GameObject* objectIn(const uint8_t* map, int32_t cell) const { return ObjectTable[map[cell]]; }
};

// The world's process-wide state: the running world and the level globals.
struct WorldState {
    World* current = nullptr;  // read by collision, objects and the view
    int16_t monsterTotal = 0;
    int16_t treasureTotal = 0;  // sum of the treasure items' amounts
    int16_t MaxLenTrace = 64;  // ray steps of the visibility tracer
    int16_t EndLevel = 0;      // 1: the last level of the game

    void reset() { *this = WorldState{}; }
};

extern WorldState worldState;

// Destroys every object of the table and every face of every cell.
void ReleaseWorld(World& world);

// The first empty entry of the object table, or the first holding a
// finished clone that has no action left (destroyed first); -1 when none.
// Counts an active clone.
int32_t AllocateObjectSlot(World& world);
void ReleaseObjectSlot(World& world, int32_t code);
void SetObjectSlot(World& world, int32_t code, GameObject* object);

// Moves the placement by its step along its heading (and its pitch), and
// answers the object in that cell of the grid.
GameObject* ObjectAhead(World& world, Placement& placement, int32_t grid, bool withPitch);

// The move in x and z of one `step` along `heading` (level, without pitch),
// as ObjectAhead takes it: x grows by dx, z shrinks by dz.
struct PlanarStep {
    int32_t dx, dz;
};
PlanarStep StepAlong(int32_t heading, int32_t step);
