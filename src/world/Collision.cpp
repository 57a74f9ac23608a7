/*
 * Decides where an object with a square footprint may stand and slides it toward a target.
 * CanStand tests the footprint's four corner cells in the moving, floor-ceiling and thing maps;
 * SlideMove tries the full move along its main axis, then a half-cell point, then snapping against
 * the cell wall; StepMove turns heading and step into a target for SlideMove.
 */
#include "world/Collision.h"

#include <algorithm>
#include <cstdlib>

#include "objects/GameObject.h"
#include "world/Angles.h"
#include "world/MathTables.h"

namespace {

constexpr int32_t PassHeight = 20000;

// The four corner cells of a footprint.
struct Corners {
    int32_t cells[4];
};

Corners CornersOf(const World& world, int32_t x, int32_t z, int32_t r) {
    return Corners{{world.cellAt(x - r, z - r), world.cellAt(x - r, z + r), world.cellAt(x + r, z - r),
                    world.cellAt(x + r, z + r)}};
}

// The eye at `eye` is above the object's elevation and at most `range` above it.
bool Lets(const GameObject* object, int32_t eye, int32_t range) {
    // A missing object or one without FlagPassable blocks; with elevation 0 and range 40, eyes 1
    // to 40 pass, 0 and 41 block.
    return object != nullptr && (object->flags & FlagPassable) && eye > object->elevation &&
           eye <= object->elevation + range;
}

bool AllLet(const World& world, const uint8_t* map, const Corners& corners, int32_t eye, int32_t range) {
    return std::all_of(std::begin(corners.cells), std::end(corners.cells),
                       [&](int32_t cell) { return Lets(world.objectIn(map, cell), eye, range); });
}

// The half-cell point of the cell the lower end of [from, to] lies in.
int32_t HalfCellPoint(int32_t from, int32_t to, int32_t side) {
    // From 70 to 250 with side 64: low 70 lies in the cell starting at 64, giving 64 + 32 = 96.
    const int32_t low = std::min(from, to);
    return low / side * side + side / 2;
}

// Inside the current cell at the distance r from its wall in the direction
// of motion.
int32_t SnapPoint(int32_t at, int32_t direction, int32_t r, int32_t side) {
    // At 100 with side 64 and r 10, the cell starts at 64: moving negative gives 74, positive
    // gives 64 + 64 - 10 - 1 = 117.
    const int32_t cellStart = at - at % side;
    return direction < 0 ? cellStart + r : cellStart + side - r - 1;
}

}  // namespace

int16_t FloorUnder(const World& world, int32_t x, int32_t z, int32_t r) {
    const Corners corners = CornersOf(world, x, z, r);
    // Highest floor elevation among the corners; each corner cell must hold a floor object, as
    // none is checked for null.
    int16_t highest = world.objectIn(world.FloorCeilingMap, corners.cells[0])->elevation;
    for (int32_t cell : corners.cells) highest = std::max(highest, world.objectIn(world.FloorCeilingMap, cell)->elevation);
    return highest;
}

int32_t CanStand(const World& world, int32_t x, int32_t z, int32_t r, int32_t y, int32_t reach) {
    const int32_t eye = -static_cast<int16_t>(y);
    const Corners corners = CornersOf(world, x, z, r);
    // Every corner must pass all three maps; floor objects let the eye only up to twice reach
    // above them, moving objects and things up to PassHeight.
    return AllLet(world, world.MovingMap, corners, eye, PassHeight) &&
           AllLet(world, world.FloorCeilingMap, corners, eye, 2 * reach) &&
           AllLet(world, world.ThingMap, corners, eye, PassHeight);
}

void SlideMove(const World& world, int32_t& x, int32_t& z, int32_t targetX, int32_t targetZ, int32_t y, int32_t reach,
               int32_t r) {
    const int32_t side = world.cellSide;
    // The capped radius is the one every corner test and snap point below uses.
    r = std::min(r, RadiusLimit);
    const int32_t x0 = x;
    const int32_t z0 = z;
    const int32_t sx = x0 > targetX ? -r : r;
    const int32_t sz = z0 > targetZ ? -r : r;
    // Moves with a larger x change lead with x; ties lead with z.
    const bool mainlyX = std::abs(targetX - x0) > std::abs(targetZ - z0);
    int32_t cx = HalfCellPoint(x0, targetX, side);
    // If the half-cell point falls outside the span of the move, x falls back to the smaller end;
    // cz has no such check.
    if (cx < std::min(x0, targetX) || cx > std::max(x0, targetX)) cx = x0 < targetX ? x0 : targetX;
    const int32_t cz = HalfCellPoint(z0, targetZ, side);
    const int32_t snapX = SnapPoint(x0, sx, r, side);
    const int32_t snapZ = SnapPoint(z0, sz, r, side);
    auto stands = [&](int32_t px, int32_t pz) { return CanStand(world, px, pz, r, y, reach) != 0; };
    // X-led: keep targetX if the old row allows it, then take targetZ or snap; else try targetX at
    // the half-cell z; else snap x and still try targetZ. The z-led branch mirrors this.
    if (mainlyX) {
        if (stands(targetX, z0)) {
            x = targetX;
            z = stands(targetX, targetZ) ? targetZ : snapZ;
        } else if (stands(targetX, cz)) {
            x = targetX;
            z = cz;
        } else {
            x = snapX;
            z = stands(snapX, targetZ) ? targetZ : snapZ;
        }
    } else if (stands(x0, targetZ)) {
        z = targetZ;
        x = stands(targetX, targetZ) ? targetX : snapX;
    } else if (stands(cx, targetZ)) {
        x = cx;
        z = targetZ;
    } else {
        z = snapZ;
        x = stands(targetX, snapZ) ? targetX : snapX;
    }
}

void StepMove(const World& world, Placement& placement, int32_t sideways, int32_t reach) {
    // A non-zero sideways turns the heading 90 degrees, giving a side step.
    const int32_t heading = NormaliseAngle(placement.heading + (sideways != 0 ? 90 : 0));
    // Sine drives x and minus cosine drives z, so heading 0 moves toward -z; the fixed-point
    // products are shifted down by TrigShift.
    const int32_t targetX = placement.x + (Sine(heading) * placement.step >> TrigShift);
    const int32_t targetZ = placement.z - (Cosine(heading) * placement.step >> TrigShift);
    SlideMove(world, placement.x, placement.z, targetX, targetZ, placement.y, reach, placement.radius);
}
