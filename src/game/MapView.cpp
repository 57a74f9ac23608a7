/*
 * Turns the map keys into zoom steps and, with config.mapToggles, into a latched map bit, and
 * draws the automap of the current world around the camera into the view record's target.
 */
#include "game/MapView.h"

#include <algorithm>

#include "game/GameFlow.h"
#include "render/RenderState.h"
#include "shell/Commands.h"
#include "shell/Input.h"
#include "startup/Config.h"

void FollowMapKeys(uint32_t& word) {
    MapKeys& map = game.map;
    // Zoom is clamped each step to 0..MapZoomSteps-1, so holding a zoom key past either end stays
    // there.
    map.zoom = std::clamp(map.zoom + ReadMapZoom(), 0, MapZoomSteps - 1);
    if (!config.mapToggles) return;
    const bool held = (word & cmd::Map) != 0;
    // Only the step where the key goes down flips the map, so a key held over many steps toggles
    // once.
    if (held && !map.keyWasHeld) map.toggled = !map.toggled;
    map.keyWasHeld = held;
    word = map.toggled ? word | cmd::Map : word & ~cmd::Map;
}

void DrawMapView(const Placement& camera, int16_t viewSize) {
    const ViewRecord& record = render.viewRecord;
    // Nothing is drawn until both a target and a world exist.
    if (record.target == nullptr || game.world == nullptr) return;
    const MapLook look{camera.x, camera.z, camera.heading, config.mapHeadingUp, game.map.zoom};
    DrawAutomap(*record.target, WindowFor(record.screenWidth, record.viewHeight, viewSize), *game.world, look);
}
