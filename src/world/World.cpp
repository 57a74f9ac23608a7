/*
 * Maps points to cells of the running world's character grids, owns its object table and the
 * per-cell face lists, and moves placements one step to read the object ahead. Table slots are
 * handed out by AllocateObjectSlot, filled by SetObjectSlot and deleted by ReleaseObjectSlot or
 * ReleaseWorld.
 */
#include "world/World.h"

#include <algorithm>

#include "objects/GameObject.h"
#include "render/Face.h"
#include "world/Angles.h"
#include "world/MathTables.h"

WorldState worldState;

uint8_t* World::grid(int32_t which) {
    if (which == MovingGrid) return MovingMap;
    // Any value other than MovingGrid or ThingGrid selects the floor and ceiling grid.
    return which == ThingGrid ? ThingMap : FloorCeilingMap;
}

int32_t World::cellOf(int32_t column, int32_t row) const {
    // A point off the map reads the nearest border cell: column -3 becomes 0.
    column = std::clamp(column, 0, width - 1);
    row = std::clamp(row, 0, length - 1);
    return column + row * width;
}

int32_t World::cellAt(int32_t x, int32_t z) const { return cellOf(x / cellSide, z / cellSide); }

bool World::contains(int32_t x, int32_t z) const {
    return x >= 0 && z >= 0 && x < width * cellSide && z < length * cellSide;
}

void ReleaseWorld(World& world) {
    for (GameObject*& object : world.ObjectTable) {
        delete object;
        object = nullptr;
    }
    for (int32_t cell = 0; cell < world.cellCount; ++cell) {
        Face** faces = world.cellFaces[cell];
        if (faces == nullptr) continue;
        // Each list ends at its first null entry; its faces are deleted before the array itself.
        for (Face** face = faces; *face != nullptr; ++face) delete *face;
        delete[] faces;
        world.cellFaces[cell] = nullptr;
    }
    world.player = world.viewer = nullptr;
}

int32_t AllocateObjectSlot(World& world) {
    for (int32_t code = 0; code < ObjectTableSize; ++code) {
        GameObject*& entry = world.ObjectTable[code];
        // A finished clone is destroyed only once none of its actions is left
        // in the scheduler (it marks itself free from inside its flight).
        if (entry != nullptr && !((entry->flags & FlagFree) && entry->count() == 0)) continue;
        delete entry;
        entry = nullptr;
        ++world.activeClones;
        return code;
    }
    return -1;
}

void ReleaseObjectSlot(World& world, int32_t code) {
    // The uint8_t cast takes the code modulo 256, so -1 names entry 255.
    GameObject*& entry = world.ObjectTable[static_cast<uint8_t>(code)];
    delete entry;
    entry = nullptr;
}

void SetObjectSlot(World& world, int32_t code, GameObject* object) { world.ObjectTable[static_cast<uint8_t>(code)] = object; }

PlanarStep StepAlong(int32_t heading, int32_t step) {
    heading = NormaliseAngle(heading);
    // Table values carry a factor of 32768, removed by the shift: heading 0 gives dx 0 and dz
    // equal to step.
    return PlanarStep{Sine(heading) * step >> TrigShift, Cosine(heading) * step >> TrigShift};
}

GameObject* ObjectAhead(World& world, Placement& placement, int32_t grid, bool withPitch) {
    auto [dx, dz] = StepAlong(placement.heading, placement.step);
    if (withPitch) {
        const int32_t pitch = NormaliseAngle(placement.pitch);
        dx = dx * Cosine(pitch) >> TrigShift;
        dz = dz * Cosine(pitch) >> TrigShift;
        // The pitch shortens the level move by its cosine and raises y by its sine.
        placement.y += Sine(pitch) * placement.step >> TrigShift;
    }
    placement.x += dx;
    placement.z -= dz;
    return world.objectIn(world.grid(grid), world.cellAt(placement.x, placement.z));
}
