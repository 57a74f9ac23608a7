#include <algorithm>

#include "objects/Door.h"
#include "objects/MovingMapMark.h"
#include "objects/Player.h"
#include "world/Collision.h"

namespace {

constexpr int32_t PushReach = 30000;
constexpr int32_t Footprint = 170;
constexpr int32_t Fall = 75;

// Where the player's eye stands over the floor at its place.
int32_t StandingY(Player& player, const World& world) {
    return -FloorUnder(world, player.placement.x, player.placement.z, Footprint) - player.standingHeight();
}

// The door in the player's cell counts it among its occupants or not.
void CountInDoor(Player& player, World& world, int32_t change) {
    GameObject* thing = world.objectIn(world.ThingMap, world.cellAt(player.placement.x, player.placement.z));
    if (thing == nullptr || thing->kind != KindDoor) return;
    Door& door = *static_cast<Door*>(thing);
    if (change > 0 || door.occupants > 0) door.occupants = static_cast<int16_t>(door.occupants + change);
}

}  // namespace

// Pushed by a floor or an item: a sliding move, then it lands as after a
// walking step.
void Player::push(int32_t dx, int32_t dz) {
    World* world = worldState.current;
    if (world == nullptr) return;
    const int32_t before = StandingY(*this, *world);
    CountInDoor(*this, *world, -1);
    LeaveMovingMap(*world, *this);
    SlideMove(*world, placement.x, placement.z, placement.x + dx, placement.z + dz, placement.y, PushReach,
              placement.radius);
    CountInDoor(*this, *world, 1);
    const int32_t after = StandingY(*this, *world);
    placement.y += Fall;
    if (std::min(before, placement.y) >= after) placement.y = after;
    EnterMovingMap(*world, *this);
}
