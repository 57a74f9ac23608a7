/*
 * Draws the level map from above into the view window. DrawAutomap saves the bitmap's clip, clips
 * to the window, fills it with the ground colour, and builds a MapPen from the look. A MapPainter
 * then visits every cell, row by row, and the player's arrow is drawn last so it lies over
 * everything. The painter hands the pen world coordinates (a cell's corner is its column or row
 * times cellSide), and the pen places them in the window. A cell the player has not seen is
 * skipped unless mapItemFlag is set.
 */
#include "render/Automap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/Bitmap.h"
#include "graphics/ColourFill.h"
#include "graphics/KeyColours.h"
#include "graphics/PixelFormat.h"
#include "objects/Door.h"
#include "objects/Item.h"
#include "objects/Player.h"
#include "render/MapPen.h"
#include "render/VisibleCells.h"

namespace {

constexpr int16_t SecretDoorKey = 8;  // a secret door passes for a wall

// The thing of a cell; none off the map.
const GameObject* ThingIn(const World& world, int32_t column, int32_t row) {
    return InMap(world, MapCell{column, row}) ? world.objectIn(world.ThingMap, column + row * world.width) : nullptr;
}

// A null thing counts as no wall, so an empty cell is open ground for wallSides and door.
bool IsWall(const GameObject* thing) {
    if (thing == nullptr) return false;
    if (thing->kind == KindWallBlock) return true;
    // Only a mask exactly equal to SecretDoorKey draws as a wall; any other door mask draws as a
    // door.
    return thing->kind == KindDoor && static_cast<const Door*>(thing)->keyMask == SecretDoorKey;
}

class MapPainter {
public:
    MapPainter(const MapPen& pen, const World& world) : pen_(pen), world_(world), side_(world.cellSide) {}

    void cell(int32_t column, int32_t row) {
        const int32_t index = column + row * world_.width;
        const bool seen = world_.SeenCells[index] != 0;
        // With the whole map known, unseen cells are still drawn, and their walls take unseenWall
        // instead of wall.
        if (!seen && !world_.mapItemFlag) return;
        const GameObject* thing = world_.objectIn(world_.ThingMap, index);
        if (IsWall(thing)) {
            wallSides(column, row, seen ? colours_.wall : colours_.unseenWall);
        } else if (thing != nullptr && thing->kind == KindDoor) {
            door(column, row, static_cast<const Door&>(*thing));
        } else if (thing != nullptr && thing->kind == KindItem) {
            item(column, row, static_cast<const Item&>(*thing));
        }
        // Monsters come from MovingMap, a separate layer, so a monster dot can lie over a door or
        // item in the same cell.
        if (world_.mapItemFlag) monster(column, row, world_.objectIn(world_.MovingMap, index));
    }

    // The player: an arrow from its place along its heading.
    void player(const MapLook& look) const {
        // The arrow is at least 8 pixels long. For example, with side 64 and cellPixels 4, 0.6 ×
        // 64 = 38.4 loses to 8 × 64 / 4 = 128 world units.
        const double length = std::max(side_ * 0.6, 8 * side_ / pen_.cellPixels());
        const double angle = look.heading * std::numbers::pi / 180;
        // Heading 0 points along +z, and 90 along −x. Right is ahead turned a quarter: at heading
        // 0 it is (1, 0).
        const double aheadX = -std::sin(angle), aheadZ = std::cos(angle);
        const double rightX = aheadZ, rightZ = -aheadX;
        const double tipX = look.x + aheadX * length / 2, tipZ = look.z + aheadZ * length / 2;
        const double backX = look.x - aheadX * length / 2, backZ = look.z - aheadZ * length / 2;
        // The wing lines join the tip to points a third of the length to each side of the back
        // end.
        const double wingX = rightX * length / 3, wingZ = rightZ * length / 3;
        pen_.line(backX, backZ, tipX, tipZ, colours_.player);
        pen_.line(tipX, tipZ, backX + wingX, backZ + wingZ, colours_.player);
        pen_.line(tipX, tipZ, backX - wingX, backZ - wingZ, colours_.player);
    }

private:
    // Each side of the wall block that faces a cell one can stand in.
    void wallSides(int32_t column, int32_t row, uint16_t colour) const {
        const double x0 = column * side_, x1 = x0 + side_, z0 = row * side_, z1 = z0 + side_;
        // Off-map neighbours are not open, so walls on the map's edge draw only their inner sides.
        if (open(column - 1, row)) pen_.line(x0, z0, x0, z1, colour);
        if (open(column + 1, row)) pen_.line(x1, z0, x1, z1, colour);
        if (open(column, row - 1)) pen_.line(x0, z0, x1, z0, colour);
        if (open(column, row + 1)) pen_.line(x0, z1, x1, z1, colour);
    }

    bool open(int32_t column, int32_t row) const {
        return InMap(world_, MapCell{column, row}) && !IsWall(ThingIn(world_, column, row));
    }

    // A door across its cell, between the walls it stands in.
    void door(int32_t column, int32_t row, const Door& door) const {
        uint16_t colour = colours_.door;
        for (int32_t key = 0; key < KeyKinds; ++key)
            if (door.keyMask == 1 << key) colour = colours_.keyDoor[key];
        const double x0 = column * side_, z0 = row * side_, middle = side_ / 2.0;
        // Walls to the left or right mean the door spans between them along x, so it is drawn
        // across the cell's middle row; otherwise it runs down the middle column.
        const bool acrossX = IsWall(ThingIn(world_, column - 1, row)) || IsWall(ThingIn(world_, column + 1, row));
        if (acrossX)
            pen_.line(x0, z0 + middle, x0 + side_, z0 + middle, colour);
        else
            pen_.line(x0 + middle, z0, x0 + middle, z0 + side_, colour);
    }

    // The exit as a cross over its cell; other items as dots with the
    // whole map known.
    void item(int32_t column, int32_t row, const Item& item) const {
        const double x0 = column * side_, z0 = row * side_, inset = side_ / 5.0;
        // The exit is drawn on any drawn cell, even without the whole map known.
        if (item.giveCode == GiveExit) {
            pen_.line(x0 + inset, z0 + inset, x0 + side_ - inset, z0 + side_ - inset, colours_.exit);
            pen_.line(x0 + inset, z0 + side_ - inset, x0 + side_ - inset, z0 + inset, colours_.exit);
        } else if (world_.mapItemFlag) {
            pen_.dot(x0 + side_ / 2.0, z0 + side_ / 2.0, 0.2, colours_.item);
        }
    }

    void monster(int32_t column, int32_t row, const GameObject* mover) const {
        if (mover == nullptr || mover->kind != KindMonster) return;
        pen_.dot((column + 0.5) * side_, (row + 0.5) * side_, 0.3, colours_.monster);
    }

    const MapPen& pen_;
    const World& world_;
    double side_;
    MapColours colours_;
};

}  // namespace

MapColours::MapColours()
    : ground(rgb16(0x10161C)),
      wall(rgb16(0xD8D8D8)),
      unseenWall(rgb16(0x686868)),  // known from the whole map only
      door(rgb16(0xC08040)),
      keyDoor{KeyColour(0), KeyColour(1), KeyColour(2)},
      exit(rgb16(0xFF3030)),
      player(rgb16(0x60FF60)),
      monster(rgb16(0xFF5050)),
      item(rgb16(0x40D8FF)) {}

void DrawAutomap(Bitmap& target, const ViewWindow& window, const World& world, const MapLook& look) {
    // setClip replaces the clip, so the old one is kept here and restored once drawing ends.
    const int32_t clip[4] = {target.clipX0, target.clipY0, target.clipX1, target.clipY1};
    target.setClip(window.left, window.top, window.right, window.bottom);
    FillRectWith(target, window.left, window.top, window.right, window.bottom, MapColours{}.ground);
    const MapPen pen(target, window, world.cellSide, look);
    MapPainter painter(pen, world);
    // The loop stays inside width × length, so the index that cell() computes is always on the
    // map.
    for (int32_t row = 0; row < world.length; ++row)
        for (int32_t column = 0; column < world.width; ++column) painter.cell(column, row);
    painter.player(look);
    target.setClip(clip[0], clip[1], clip[2], clip[3]);
}
