#pragma once
// The map in play: the keys that show it and zoom it, and its picture in
// the view window. With "MapMode" 1 each press of the map key shows or
// hides the map, and the word carries the map bit while it shows, as it
// would while the key is held.

#include <cstdint>

#include "objects/Placement.h"
#include "render/Automap.h"

struct MapKeys {
    bool toggled = false;     // "MapMode" 1: the map shows
    bool keyWasHeld = false;  // the map key at the last step
    int32_t zoom = DefaultMapZoom;
};

// The zoom keys, and the map key's press turned into the map bit.
void FollowMapKeys(uint32_t& word);

// The map around the camera, drawn in the window of the view size.
void DrawMapView(const Placement& camera, int16_t viewSize);
