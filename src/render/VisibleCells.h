#pragma once
// Which cells the camera can see: 150 rays, one per degree across the view
// and beyond, walk the map from the camera until they meet a cell inside a
// continuous run of opaque things; the gaps between neighbouring rays' end
// cells are filled along straight segments. Every cell reached is listed
// once, in the order found.

#include <cstdint>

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
};

// Finds the cells seen from the placement: the 3 x 3 block around the
// camera first when the level traces fewer than 64 steps, then the rays.
// Rays stop at the map's edge.
void FindVisibleCells(VisibleCells& found, const World& world, const Placement& camera);
