/*
 * Builds, for every cell of the world, the list of faces drawn there. A CellBuilder captures the
 * cell's corner, floor object, thing and elevations, then adds faces in a fixed order: upper walls
 * toward higher neighbour ceilings, the sides of a wall block, steps toward lower neighbour
 * floors, floor and ceiling unless a wall block fills the cell, then door or panel faces.
 * BuildCellFaces stores each list as a null-terminated raw array.
 */
#include "world/CellFaces.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "objects/FloorCell.h"
#include "render/DoorFace.h"
#include "render/FloorCeilingFace.h"
#include "render/WallFace.h"

namespace {

// A neighbour direction: its offset, the angle of faces toward it and the
// texture frame those faces use.
struct Direction {
    int32_t dRow;
    int32_t dColumn;
    int16_t angle;
    int16_t frame;
};

// Angles step by 90 from North; North and South use frame 0, West and East frame 1, so opposite
// sides share a frame.
constexpr Direction North{-1, 0, 0, 0};
constexpr Direction West{0, -1, 90, 1};
constexpr Direction South{1, 0, 180, 0};
constexpr Direction East{0, 1, 270, 1};
constexpr Direction Directions[] = {North, West, South, East};

using FaceList = std::vector<std::unique_ptr<Face>>;

bool IsKind(const GameObject* object, int16_t kind) { return object->kind == kind; }
bool IsWallBlock(const GameObject* object) { return IsKind(object, KindWallBlock); }
bool IsWallOrDoor(const GameObject* object) {
    return IsWallBlock(object) || IsKind(object, KindPanel) || IsKind(object, KindDoor);
}

class CellBuilder {
public:
    // The cell must hold a floor object, since floor_ is dereferenced at once; the corner is
    // column and row times cellSide, and the ceiling is floor elevation plus ceiling height.
    CellBuilder(World& world, int32_t row, int32_t column)
        : world_(world),
          row_(row),
          column_(column),
          cell_(static_cast<int16_t>(world.cellOf(column, row))),
          x0_(column * world.cellSide),
          z0_(row * world.cellSide),
          side_(world.cellSide),
          floor_(static_cast<FloorCell*>(world.objectIn(world.FloorCeilingMap, cell_))),
          thing_(world.objectIn(world.ThingMap, cell_)),
          floorElevation_(floor_->elevation),
          ceilingElevation_(floor_->elevation + floor_->ceilingHeight) {}

    // The pass order fixes each face's position in the list, which ClosedList keeps as it is.
    FaceList build() {
        upperWalls();
        wallBlockSides();
        lowerWalls();
        floorAndCeiling();
        doors();
        return std::move(faces_);
    }

private:
    int32_t neighbourCell(const Direction& d) const { return world_.cellOf(column_ + d.dColumn, row_ + d.dRow); }
    FloorCell* neighbourFloor(const Direction& d) const {
        return static_cast<FloorCell*>(world_.objectIn(world_.FloorCeilingMap, neighbourCell(d)));
    }
    GameObject* neighbourThing(const Direction& d) const { return world_.objectIn(world_.ThingMap, neighbourCell(d)); }

    void upperWalls() {
        for (const Direction& d : Directions) {
            const FloorCell* neighbour = neighbourFloor(d);
            // A wall only where the neighbour's ceiling is strictly higher: ceiling 100 here and
            // 160 next door gives a face 61 high (the gap plus one); face points carry elevations
            // negated.
            const int32_t above = neighbour->elevation + neighbour->ceilingHeight;
            if (above <= ceilingElevation_) continue;
            Sprite* texture = floor_->selectStepFrameA(d.frame);
            auto face = std::make_unique<WallFace>(FacePoint{x0_, -ceilingElevation_, z0_},
                                                   above - ceilingElevation_ + 1, side_, d.angle, floor_->flags,
                                                   texture, cell_, 0, (above - ceilingElevation_) / floor_->scale,
                                                   nullptr);
            face->sortAs(FacePoint{x0_, -ceilingElevation_, z0_}, side_ + 2, d.angle);
            faces_.push_back(std::move(face));
        }
    }

    void wallBlockSides() {
        // Only a wall-block thing gets side faces, and only toward neighbours that are not wall
        // blocks, so sides shared by two blocks are never built.
        if (!IsWallBlock(thing_)) return;
        const int32_t ceilingHeight = floor_->ceilingHeight;
        const int32_t width = floor_->picture->width * floor_->scale;
        // An animated block hands over the address of its picture field rather than a fixed
        // texture; other blocks pass null.
        Sprite** reference = (thing_->flags & FlagAnimated) ? &thing_->picture : nullptr;
        for (const Direction& d : Directions) {
            if (IsWallBlock(neighbourThing(d))) continue;
            Sprite* texture = thing_->facePicture(d.frame);
            faces_.push_back(std::make_unique<WallFace>(FacePoint{x0_, -floorElevation_, z0_}, ceilingHeight, width,
                                                        d.angle, thing_->flags, texture, cell_, 0,
                                                        ceilingHeight / thing_->scale, reference));
        }
    }

    Sprite** stepReference() const {
        // Liquid floors always hand over stepSpriteB's address; other floors their picture's
        // address only when animated.
        if (IsKind(floor_, KindLiquidFloor)) return &floor_->stepSpriteB;
        return (floor_->flags & FlagAnimated) ? &floor_->picture : nullptr;
    }

    void lowerWalls() {
        for (const Direction& d : Directions) {
            const int32_t below = neighbourFloor(d)->elevation;
            // Steps only where the neighbour floor is strictly lower: floor 40 here and 10 next
            // door gives a face from -10 upward, 31 high.
            if (below >= floorElevation_) continue;
            Sprite* texture = floor_->selectStepFrameB(d.frame);
            auto face = std::make_unique<WallFace>(FacePoint{x0_, -below, z0_}, floorElevation_ - below + 1, side_,
                                                   d.angle, floor_->flags, texture, cell_, 0,
                                                   (floorElevation_ - below) / floor_->scale, stepReference());
            // Unlike the upper wall, the sort point is shifted one unit back in both x and z.
            face->sortAs(FacePoint{x0_ - 1, -below, z0_ - 1}, side_ + 2, d.angle);
            faces_.push_back(std::move(face));
        }
    }

    void floorAndCeiling() {
        // A wall block fills the cell, so it gets no floor or ceiling face.
        if (IsWallBlock(thing_)) return;
        faces_.push_back(std::make_unique<FloorCeilingFace>(FacePoint{x0_, -floorElevation_, z0_},
                                                            floor_->ceilingHeight, side_, FloorCeilingFlags,
                                                            floor_->ceilingPicture(), floor_->floorPicture(), cell_));
    }

    void door(int16_t angle, int16_t sideFlag) {
        const int32_t height = thing_->height();
        Sprite* texture = thing_->currentPicture();
        faces_.push_back(std::make_unique<DoorFace>(FacePoint{x0_, -floorElevation_, z0_}, height,
                                                    texture->width * thing_->scale, angle, thing_->flags, texture,
                                                    cell_, sideFlag));
    }

    void doors() {
        // A door face is built along an axis only when neither neighbour across it is a wall
        // block, panel or door: clear north and south gives the 0-degree face, clear west and east
        // the 90-degree one, so a door can get both faces or none. Its side flag is 1 when a wall
        // block lies to the west (0-degree face) or north (90-degree face).
        if (!IsKind(thing_, KindPanel) && !IsKind(thing_, KindDoor)) return;
        if (!IsWallOrDoor(neighbourThing(North)) && !IsWallOrDoor(neighbourThing(South)))
            door(0, IsWallBlock(neighbourThing(West)) ? 1 : 0);
        if (!IsWallOrDoor(neighbourThing(West)) && !IsWallOrDoor(neighbourThing(East)))
            door(90, IsWallBlock(neighbourThing(North)) ? 1 : 0);
    }

    World& world_;
    int32_t row_;
    int32_t column_;
    int16_t cell_;
    int32_t x0_;
    int32_t z0_;
    int32_t side_;
    FloorCell* floor_;
    GameObject* thing_;
    int32_t floorElevation_;
    int32_t ceilingElevation_;
    FaceList faces_;
};

// The list closed by a null entry, in an array of exactly that size.
Face** ClosedList(FaceList& faces) {
    // Ownership passes to the raw array: each face is released from its unique_ptr, so whoever
    // holds the array frees the faces and the array; an empty list gives one null slot.
    Face** list = new Face*[faces.size() + 1];
    for (size_t i = 0; i < faces.size(); ++i) list[i] = faces[i].release();
    list[faces.size()] = nullptr;
    return list;
}

}  // namespace

void BuildCellFaces(World& world) {
    for (int32_t row = 0; row < world.length; ++row) {
        for (int32_t column = 0; column < world.width; ++column) {
            // Every slot gets a fresh list; this function does not release whatever the slot held
            // before.
            FaceList faces = CellBuilder(world, row, column).build();
            world.cellFaces[world.cellOf(column, row)] = ClosedList(faces);
        }
    }
}
