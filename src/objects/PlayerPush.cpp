#include "objects/Player.h"
#include "world/Collision.h"
#include "world/World.h"

namespace {

constexpr int32_t PushReach = 30000;

}  // namespace

// Pushed by a floor or an item: a sliding move, then it lands as after a
// quarter of a walking step.
void Player::push(int32_t dx, int32_t dz) {
    World* world = worldState.current;
    if (world == nullptr) return;
    const int32_t floorBefore = leaveCell();
    SlideMove(*world, placement.x, placement.z, placement.x + dx, placement.z + dz, placement.y, PushReach,
              placement.radius);
    landAfterMove(floorBefore);
}
