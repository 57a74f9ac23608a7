#include "objects/LiquidFloor.h"
#include "objects/Player.h"
#include "objects/StatusReport.h"
#include "objects/TriggerFloor.h"
#include "objects/Weapon.h"
#include "world/World.h"

namespace {

constexpr int16_t TeleportSpeed = 16;  // eye height per step while sinking or rising
constexpr int32_t TriggerEveryStep = -3;
constexpr int32_t LiquidSteps = 24;    // a liquid's amount is given over a second

enum TeleportState : int32_t { TeleportSinking = -1, TeleportNone = 0, TeleportSunk = 1, TeleportRising = 2 };

int32_t PlayerCell(const World& world, const Player& player) {
    return world.cellAt(player.placement.x, player.placement.z);
}

void Rise(Player& player) {
    player.elevation = static_cast<int16_t>(player.elevation + TeleportSpeed);
    if (player.elevation <= player.sinkTarget) return;
    player.elevation = static_cast<int16_t>(player.savedElevation);
    player.teleportState = TeleportNone;
}

// Down to a quarter of the eye height; then it rises to four times that.
void Sink(Player& player) {
    player.elevation = static_cast<int16_t>(player.elevation - TeleportSpeed);
    if (player.elevation >= player.sinkTarget) return;
    player.elevation = player.sinkTarget;
    player.sinkTarget = static_cast<int16_t>(player.sinkTarget * 4);
    player.teleportState = TeleportSunk;
}

// Items and weapons are picked up by walking over them.
void PickUp(Player& player, World& world) {
    const int32_t cell = PlayerCell(world, player);
    GameObject* thing = world.objectIn(world.ThingMap, cell);
    if (thing == nullptr) return;
    if (thing->kind == KindItem) {
        auto& item = *static_cast<Item*>(thing);
        if (player.give(item.giveCode, item.amount) && item.pickUp()) world.ThingMap[cell] = BlankCode;
    } else if (thing->kind == KindWeapon) {
        auto& weapon = *static_cast<Weapon*>(thing);
        if (weapon.pickUp()) world.ThingMap[cell] = BlankCode;
        player.addWeapon(&weapon);
        Report(&StatusReport::setWeaponSlot, weapon.slot);
        player.give(weapon.giveCode, weapon.amount);
    }
}

// Wading: the liquid's effect while the feet are below its surface.
void Wade(Player& player, LiquidFloor& liquid) {
    player.commands |= cmd::InLiquid;
    const int32_t feet = -player.placement.y - player.elevation;
    if (liquid.elevation > feet) player.give(liquid.effectCode, liquid.effectAmount / LiquidSteps);
    liquid.trigger();  // a liquid is never used up
}

// A trigger floor newly stepped on: it acts at once, or the player starts
// sinking into it to be teleported.
void StepOnto(Player& player, TriggerFloor& trigger) {
    if (trigger.code == player.floorCode) return;
    if (trigger.signal >= 0) {
        trigger.trigger();
        return;
    }
    player.floorCode = trigger.code;
    player.teleportState = TeleportSinking;
    player.sinkTarget = static_cast<int16_t>(player.elevation / 4);
    player.savedElevation = player.elevation;
    player.teleportTarget = &trigger;
}

void MeetFloor(Player& player, GameObject& floor) {
    auto* trigger = floor.kind == KindTriggerFloor ? static_cast<TriggerFloor*>(&floor) : nullptr;
    if (floor.kind == KindLiquidFloor) {
        Wade(player, static_cast<LiquidFloor&>(floor));
    } else if (trigger != nullptr && trigger->signal == TriggerEveryStep) {
        trigger->trigger();
    } else if ((trigger == nullptr || &floor == player.lastFloor) && player.teleportState != TeleportSunk) {
        player.floorCode = floor.code;
    } else if (player.teleportState == TeleportSunk) {
        player.teleportState = TeleportRising;
        if (player.teleportTarget != nullptr) player.teleportTarget->trigger();
    } else {
        StepOnto(player, *trigger);
    }
}

}  // namespace

void Player::stepAction() {
    World* world = worldState.current;
    if (world == nullptr) return;
    if (teleportState == TeleportRising) Rise(*this);
    if (teleportState < TeleportNone) Sink(*this);
    PickUp(*this, *world);
    GameObject* floor = world->objectIn(world->FloorCeilingMap, PlayerCell(*world, *this));
    if (floor != nullptr) MeetFloor(*this, *floor);
    lastFloor = floor;
    applyCommands();
}
