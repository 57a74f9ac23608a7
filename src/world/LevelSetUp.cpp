/*
 * Builds a playable world from a level file. ResetForLoad sets the defaults, LoadLevelFile reads
 * the description, and CopyDescription moves its numbers, maps and objects into the world.
 * PostProcess then turns the maps, places the player and monsters, counts monsters and treasure,
 * and builds the cell faces. The defaults must be set before the file is read, since Game Ini keys
 * overwrite MaxLenTrace, LightEdge and LightStep. If any step unwinds, the world is released.
 */
#include "world/LevelSetUp.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "objects/Item.h"
#include "objects/Monster.h"
#include "objects/ObjectsState.h"
#include "objects/TriggerFloor.h"
#include "startup/Messages.h"
#include "world/CellFaces.h"
#include "world/LevelReader.h"
#include "world/LightTables.h"
#include "world/MathTables.h"

namespace {

void ResetForLoad(World& world) {
    objects.restartSpread();
    worldState.treasureTotal = 0;
    worldState.MaxLenTrace = 64;
    light.LightEdge = DefaultLightEdge;
    light.LightStep = DefaultLightStep;
    worldState.current = &world;
    world.viewer = nullptr;
    world.mapItemFlag = 0;
    world.mapViewFlag = 0;
    std::memset(world.cellFaces, 0, sizeof world.cellFaces);
}

void CopyDescription(World& world, LevelDescription& d) {
    world.width = d.width;
    world.height = d.height;
    world.length = d.length;
    world.cellSide = d.cellSide;
    world.cellHeight = d.cellHeight;
    world.minimumDistance = d.minimumDistance;
    world.floorColour = d.floorColour;
    world.ceilingColour = d.ceilingColour;
    std::memcpy(world.palette, d.palette, sizeof world.palette);
    static_assert(sizeof world.title == sizeof d.title);
    std::memcpy(world.title, d.title, sizeof world.title);
    std::memcpy(world.ThingMap, d.thingMap, sizeof world.ThingMap);
    std::memcpy(world.MovingMap, d.movingMap, sizeof world.MovingMap);
    std::memcpy(world.FloorCeilingMap, d.floorCeilingMap, sizeof world.FloorCeilingMap);
    world.columnStep = 1;
    world.rowStride = world.width;
    // Cells are numbered column + row * width, matching the step and stride set just above.
    world.cellCount = static_cast<int16_t>(world.width * world.length);
    // std::exchange nulls each description slot, so the world alone owns the objects and a later
    // release of the description leaves them alone.
    for (int32_t code = 0; code < ObjectTableSize; ++code) world.ObjectTable[code] = std::exchange(d.objects[code], nullptr);
    world.activeClones = 0;
}

// Row r swaps with row length - 1 - r: the file's first row gets the largest z.
void TurnUpsideDown(World& world, uint8_t* map) {
    // With length 5, rows 0 and 4 swap, rows 1 and 3 swap, and row 2 stays where it is.
    for (int32_t r = 0; r < world.length / 2; ++r) {
        uint8_t* top = map + r * world.width;
        uint8_t* bottom = map + (world.length - 1 - r) * world.width;
        for (int32_t c = 0; c < world.width; ++c) std::swap(top[c], bottom[c]);
    }
}

// The player and the monsters move from the thing map to the moving map.
void PlaceActor(World& world, int32_t cell, GameObject& thing, const GameObject& floor, int32_t cx, int32_t cz) {
    if (thing.kind == KindPlayer) {
        world.MovingMap[cell] = static_cast<uint8_t>(thing.code);
    } else {
        auto& monster = static_cast<Monster&>(thing);
        // A dormant monster stays out of the moving map and the count; a stationary one is placed
        // but not counted.
        if (!monster.dormant) {
            world.MovingMap[cell] = static_cast<uint8_t>(thing.code);
            if (!monster.stationary) ++worldState.monsterTotal;
        }
    }
    world.ThingMap[cell] = BlankCode;
    thing.placement.x = cx;
    // y holds the negated height: a thing of elevation 10 on a floor of elevation 20 gets y = -30.
    thing.placement.y = -(thing.elevation + floor.elevation);
    thing.placement.z = cz;
    if (thing.kind == KindPlayer) {
        world.playerPlacement = thing.placement;
        world.player = &thing;
    } else {
        static_cast<Monster&>(thing).startPlacement = thing.placement;
    }
}

// Only floor kinds carry a ceiling and step textures: any other object in
// the floor/ceiling map is refused like a missing one.
[[noreturn]] void RefuseFloor(const GameObject& object) {
    char text[64];
    std::snprintf(text, sizeof text, MessageText(50), object.code);
    RaiseError("%s: kind %d is not a floor", text, object.kind);
}

void CheckAndPlace(World& world) {
    const int32_t side = world.cellSide;
    for (int32_t row = 0; row < world.length; ++row) {
        for (int32_t column = 0; column < world.width; ++column) {
            const int32_t cell = column + row * world.width;
            GameObject* thing = world.objectIn(world.ThingMap, cell);
            if (thing == nullptr) RaiseError(MessageText(49), world.ThingMap[cell]);
            GameObject* floor = world.objectIn(world.FloorCeilingMap, cell);
            if (floor == nullptr) RaiseError(MessageText(50), world.FloorCeilingMap[cell]);
            if (!IsFloorKind(floor)) RefuseFloor(*floor);
            // Each actor stands at its cell's centre: with side 64, column 2 gives cx = 160.
            const int32_t cx = column * side + side / 2;
            const int32_t cz = row * side + side / 2;
            if (thing->kind == KindPlayer || thing->kind == KindMonster) PlaceActor(world, cell, *thing, *floor, cx, cz);
            // Treasure items add their amount to the total, not one each.
            if (thing->kind == KindItem && static_cast<Item*>(thing)->giveCode == TreasureGiveCode)
                worldState.treasureTotal = static_cast<int16_t>(worldState.treasureTotal + static_cast<Item*>(thing)->amount);
            // A trigger floor code used in several cells ends with the placement of the last such
            // cell in row order.
            if (floor->kind == KindTriggerFloor) {
                floor->placement.x = cx;
                floor->placement.y = -floor->elevation;
                floor->placement.z = cz;
            }
        }
    }
}

// Monsters a trigger floor will bring into play count toward the total.
void CountSpawnedMonsters(World& world) {
    for (int32_t code = 0; code < ObjectTableSize - 1; ++code) {
        GameObject* object = world.ObjectTable[code];
        if (object == nullptr || object->kind != KindTriggerFloor) continue;
        // Each occurrence counts, so a monster code listed twice adds two.
        for (const char* c = static_cast<TriggerFloor*>(object)->spawnList; *c != '\0'; ++c) {
            GameObject* listed = world.ObjectTable[static_cast<uint8_t>(*c)];
            if (listed != nullptr && listed->kind == KindMonster && !static_cast<Monster*>(listed)->stationary)
                ++worldState.monsterTotal;
        }
    }
}

void PostProcess(World& world) {
    std::memset(world.SeenCells, 0, sizeof world.SeenCells);
    // The moving map read from the file is discarded; PlaceActor refills it from the thing map.
    std::memset(world.MovingMap, BlankCode, sizeof world.MovingMap);
    // The maps are turned before placement so that positions follow the world's z order; the
    // moving map needs no turn because it is built afterwards.
    TurnUpsideDown(world, world.ThingMap);
    TurnUpsideDown(world, world.FloorCeilingMap);
    CheckAndPlace(world);
    CountSpawnedMonsters(world);
    world.viewer = world.ObjectTable[static_cast<uint8_t>(PlayerCode)];
    // Cell faces are built last, from the final maps.
    BuildCellFaces(world);
}

}  // namespace

void SetUpLevel(World& world, const std::string& name) {
    struct ReleaseOnFailure {
        World& world;
        bool done = false;
        ~ReleaseOnFailure() {
            if (!done) ReleaseWorld(world);
        }
    } guard{world};
    ResetForLoad(world);
    std::string levelName = name;
    // A copy is passed because LoadLevelFile lower-cases the name in place.
    LoadLevelFile(levelName, levelReader.description);
    CopyDescription(world, levelReader.description);
    PostProcess(world);
    // The ray table uses the cell side, which the reader has already required to be positive.
    BuildRayStepTable(world.cellSide);
    guard.done = true;
}
