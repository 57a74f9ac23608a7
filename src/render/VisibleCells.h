#pragma once
// Which cells the camera can see: 150 rays, one per degree across the view
// and beyond, walk the map from the camera until they meet a cell inside a
// continuous run of opaque things; the gaps between neighbouring rays' end
// cells are filled along straight segments. Every cell reached is listed
// once, in the order found.

#include <cstdint>

#include "objects/GameObject.h"
#include "objects/Placement.h"
#include "world/World.h"

// A frame lists at most this many cells; further cells are left out.
constexpr int32_t VisibleCellCapacity = 4096;
// Rays swept across the view.
constexpr int32_t RayCount = 150;

enum VisitedMark : uint8_t { CellUnseen = 0, CellListed = 1, CellStopsRays = 2 };

struct MapCell {
    int32_t column;
    int32_t row;
    bool operator==(const MapCell&) const = default;
};

struct VisibleCells {
    // One mark per cell of the level, index column + row x level width.
    uint8_t visited[MapCapacity] = {};
    int16_t cells[VisibleCellCapacity] = {};  // cell indices in the order found
    int32_t count = 0;
    // The first `sighted` cells are those the game's own sight found: only
    // they are asked for their objects' pictures (which is where monsters
    // act). The cells after them are listed for the picture alone.
    int32_t sighted = 0;
};

// Lists a cell of the map (its column and row inside the map) and marks it;
// a cell inside a continuous run of opaque things (west and east, or north
// and south) stops rays.
void ListCell(VisibleCells& found, const World& world, MapCell c);
// True when the column and row lie on the map.
inline bool InMap(const World& world, MapCell c) {
    return c.column >= 0 && c.column < world.width && c.row >= 0 && c.row < world.length;
}
// True when the cell holds an opaque thing (inline: the sight and the
// picture's edge rays ask it of every cell they cross).
inline bool OpaqueCell(const World& world, int32_t index) {
    const GameObject* thing = world.objectIn(world.ThingMap, index);
    return thing != nullptr && (thing->flags & FlagOpaque) != 0;
}

// Finds the cells seen from the placement: the 3 x 3 block around the
// camera first when the level traces fewer than 64 steps, then the rays.
// Rays stop at the map's edge.
void FindVisibleCells(VisibleCells& found, const World& world, const Placement& camera);
