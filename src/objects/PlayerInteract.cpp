#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "objects/SoundCues.h"
#include "objects/Weapon.h"
#include "world/World.h"


namespace {

constexpr int32_t BlowDamage = 2;  // a hit by anything but a projectile

// After the exit, while dying (only use counts: it asks for the respawn)
// and while riding a teleport, the player takes no commands.
bool TakesNoCommands(Player& player, CommandWord commands) {
    if (objects.exitReached != 0) return true;
    if (player.deathState == 1) {
        if (commands & cmd::Use) player.deathState = 2;
        return true;
    }
    return player.teleportState != 0;
}

// The player uses whatever stands in the cell ahead, keys or not: doors
// open as it walks up to them. Only the use reaches that cell: a hit, a
// shot or a step of the player's own word is nothing to the wall ahead.
void UseCellAhead(Player& player, CommandWord& commands) {
    commands &= ~cmd::Use;
    World* world = worldState.current;
    if (world == nullptr) return;
    Placement probe = player.placement;
    probe.step = -world->cellSide;
    CommandWord use = cmd::Use;
    if (GameObject* ahead = ObjectAhead(*world, probe, ThingGrid, false)) ahead->interact(use, &player);
}

int32_t DamageOf(const GameObject* source) {
    if (source != nullptr && source->kind == KindProjectile) return static_cast<const Projectile*>(source)->damage;
    return BlowDamage;
}

}  // namespace

void Player::interact(CommandWord& commands, GameObject* source) {
    if (TakesNoCommands(*this, commands)) {
        commands = 0;
        return;
    }
    UseCellAhead(*this, commands);
    if (commands & cmd::Fire) {
        commands &= ~cmd::Fire;
        Weapon* weapon = weaponInHand();
        if (weapon != nullptr && ammo[currentSlot] != 0 && weapon->pullTrigger()) Replay(weapon->sound);
    }
    if (commands & CommandHit) {
        commands &= ~CommandHit;
        if (stats[StatHealth] != 0) {
            PlayOnce(hurtSound);
            give(GiveHealth, -DamageOf(source));
        }
    }
    this->commands |= commands;
}
