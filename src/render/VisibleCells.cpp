/*
 * Finds the map cells the camera can see by casting one ray per degree across a sweep centred on
 * the heading. Each ray lists each unseen cell it enters, and it stops at cells marked as stopping
 * rays. Between neighbouring rays, fillGap walks the border of the box spanned by their end cells
 * so that cells between the rays are listed too. One visited byte per cell records unseen, listed
 * or stops-rays, and ListCell both appends a cell and sets that byte.
 */
#include "render/VisibleCells.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "objects/GameObject.h"
#include "world/Angles.h"
#include "world/RayStepper.h"
#include "world/SegmentStepper.h"

namespace {

// Tracing fewer steps than this lists the cells around the camera first.
constexpr int32_t FullTraceLength = 64;
// Rays reach this many degrees to each side of the heading.
constexpr int32_t HalfSweep = RayCount / 2;

class CellTracer {
public:
    CellTracer(VisibleCells& found, const World& world) : found_(found), world_(world) {}

    bool inMap(MapCell c) const { return InMap(world_, c); }
    // Indexed column + row * width with no bounds check, so each caller tests inMap first.
    uint8_t& mark(MapCell c) { return found_.visited[c.column + c.row * world_.width]; }

    void markCell(MapCell c) { ListCell(found_, world_, c); }

    // Lists the 3x3 block around the camera cell, skipping cells that are off the map or already
    // marked.
    void markBlockAround(MapCell centre) {
        for (int32_t row = centre.row - 1; row <= centre.row + 1; ++row)
            for (int32_t column = centre.column - 1; column <= centre.column + 1; ++column) {
                const MapCell c{column, row};
                if (inMap(c) && mark(c) == CellUnseen) markCell(c);
            }
    }

    // Walks a ray from the camera and answers its end cell: the last cell
    // it reached in the map.
    MapCell trace(const Placement& camera, int32_t degree, MapCell end) {
        RayStepper ray;
        ray.Start(camera.x, camera.z, degree);
        const int32_t side = world_.cellSide;
        // At most MaxLenTrace steps. If the first cell is already off the map, the end stays the
        // cell passed in, which is the camera cell.
        for (int32_t step = 0; step < worldState.MaxLenTrace; ++step) {
            const MapCell c{ray.x / side, ray.z / side};
            if (!inMap(c)) break;
            end = c;
            // A cell already marked as stopping rays ends the ray without being listed again. An
            // unseen cell is listed, and the ray also stops there if listing it marked it that
            // way.
            if (mark(c) == CellStopsRays) break;
            if (mark(c) == CellUnseen) {
                markCell(c);
                if (mark(c) == CellStopsRays) break;
            }
            ray.Advance();
        }
        return end;
    }

    // Fills the gap between a ray's end cell and the previous ray's.
    void fillGap(MapCell from, MapCell to) {
        // Ends that differ in both column and row get the four sides of their box walked: ends
        // (2,3) and (5,7) go through corners (2,7) and (5,3).
        if (from.column != to.column && from.row != to.row) {
            const MapCell corner0{from.column, to.row}, corner1{to.column, from.row};
            fillSegment(from, corner0);
            fillSegment(corner0, to);
            fillSegment(to, corner1);
            fillSegment(corner1, from);
        } else {
            fillSegment(from, to);
        }
    }

private:
    // Marks the unseen cells of the segment, its end excepted.
    void fillSegment(MapCell from, MapCell to) {
        SegmentStepper segment;
        segment.Start(from.column, from.row, to.column, to.row);
        // The stepper reaches the end within the longer side's count; the
        // limit only guards the loop.
        const int32_t limit = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row)) + 1;
        for (int32_t step = 0; step <= limit; ++step) {
            segment.Next();
            const MapCell c{segment.x, segment.y};
            if (c == to) return;
            if (inMap(c) && mark(c) == CellUnseen) markCell(c);
        }
    }

    VisibleCells& found_;
    const World& world_;
};

}  // namespace

// A cell is marked listed even when the list is already at VisibleCellCapacity; such a cell is
// then left out of the list.
void ListCell(VisibleCells& found, const World& world, MapCell c) {
    const int32_t index = world.cellOf(c.column, c.row);
    if (found.count < VisibleCellCapacity) found.cells[found.count++] = static_cast<int16_t>(index);
    uint8_t& visited = found.visited[c.column + c.row * world.width];
    visited = CellListed;
    // Only an opaque cell with opaque neighbours on both west and east, or on both north and
    // south, stops rays. An opaque cell standing alone still lets rays pass.
    if (!OpaqueCell(world, index)) return;
    const bool westEast = OpaqueCell(world, world.cellOf(c.column - 1, c.row)) &&
                          OpaqueCell(world, world.cellOf(c.column + 1, c.row));
    const bool northSouth = OpaqueCell(world, world.cellOf(c.column, c.row - 1)) &&
                            OpaqueCell(world, world.cellOf(c.column, c.row + 1));
    if (westEast || northSouth) visited = CellStopsRays;
}

void FindVisibleCells(VisibleCells& found, const World& world, const Placement& camera) {
    found.count = 0;
    // found.visited must hold world.cellCount bytes; each starts unseen here.
    std::memset(found.visited, 0, static_cast<size_t>(world.cellCount));
    CellTracer tracer(found, world);
    const int32_t cameraCell = world.cellAt(camera.x, camera.z);
    const MapCell cameraAt{cameraCell % world.width, cameraCell / world.width};
    // Traces shorter than 64 steps list the block around the camera before any ray is cast.
    if (worldState.MaxLenTrace < FullTraceLength) tracer.markBlockAround(cameraAt);
    // Degrees run opposite to the heading, so the sweep starts at 360 - heading - HalfSweep. It
    // advances one degree per ray and wraps from 360 to 0.
    int32_t degree = NormaliseAngle(360 - camera.heading - HalfSweep);
    MapCell previousEnd = cameraAt;
    for (int32_t ray = 0; ray < RayCount; ++ray, ++degree) {
        if (degree >= 360) degree = 0;
        const MapCell end = tracer.trace(camera, degree, cameraAt);
        // Neighbouring rays that end in the same cell need no filling. The first ray is filled
        // against the camera cell.
        if (!(end == previousEnd)) tracer.fillGap(end, previousEnd);
        previousEnd = end;
    }
    // Every cell listed up to here counts as sighted; cells appended after this are only shown.
    found.sighted = found.count;
}
