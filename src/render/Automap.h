#pragma once
// The map of the level from above, drawn in the view window while the map
// command is given: the walls and doors of the cells the player has seen
// (every cell once the level's whole map is known), a door that needs a key
// in that key's colour, the exit, and the player as an arrow at its place
// and heading. With the whole map known, items and monsters show as dots.
// It only draws: nothing of the game reads it.

#include <cstdint>

#include "render/ViewState.h"
#include "world/World.h"

class Bitmap;

// The map's colours in the current pixel format.
struct MapColours {
    uint16_t ground, wall, unseenWall, door, keyDoor[3], exit, player, monster, item;
    MapColours();
};

// Zoom steps, from the farthest (most cells in the window) to the nearest.
constexpr int32_t MapZoomSteps = 7;
constexpr int32_t DefaultMapZoom = 3;

struct MapLook {
    int32_t x = 0, z = 0;     // the world point at the window's centre: the player's
    int16_t heading = 0;      // the player's, degrees
    bool headingUp = false;   // the player's heading up; else +z is up
    int32_t zoom = DefaultMapZoom;
};

// Paints the window with the map; the bitmap's clip is as it was after.
void DrawAutomap(Bitmap& target, const ViewWindow& window, const World& world, const MapLook& look);
