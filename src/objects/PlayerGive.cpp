/*
 * Turns a give code into its effect and answers whether the gift was taken. Codes 0..3 change
 * health, reserve and their maxima. Codes 50..59 give weapons and 60..69 give ammunition for slot
 * code minus base. Codes 4..14 other than 10 add to a stat. Fixed codes handle keys, treasure,
 * pushes, the map flag and the exit.
 */
#include "objects/LimitedAdd.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/StatusReport.h"
#include "world/World.h"

namespace {

constexpr int16_t LastCounter = 14;

bool IsWeaponCode(int16_t code) { return code >= GiveWeapon && code < GiveWeapon + WeaponSlots; }
bool IsAmmunitionCode(int16_t code) { return code >= GiveAmmunition && code < GiveAmmunition + WeaponSlots; }
bool IsVitalCode(int16_t code) { return code >= GiveHealth && code <= GiveMaxReserve; }
bool IsCounterCode(int16_t code) { return code > GiveMaxReserve && code <= LastCounter && code != GiveKeys; }

// Health, reserve and their maxima.
bool GiveVital(Player& player, int16_t code, int32_t amount) {
    int16_t& health = player.stats[StatHealth];
    int16_t& reserve = player.stats[StatReserve];
    int16_t& maxReserve = player.stats[StatMaxReserve];
    switch (code) {
        case GiveHealth:
            // An addition refused by AddWithinLimit leaves the display and the hurt flag
            // untouched.
            if (!AddWithinLimit(health, player.stats[StatMaxHealth], amount)) return false;
            Report(&StatusReport::setHealth, health);
            // Only a negative change marks the player hurt, which takeHurt later reports once.
            if (amount < 0) player.hurt = 1;
            return true;
        case GiveReserve:
            if (!AddWithinLimit(reserve, maxReserve, amount)) return false;
            Report(&StatusReport::setAmmunition, reserve);
            return true;
        case GiveMaxHealth:
            // The amount replaces the maximum rather than adding to it, and health is filled to
            // it: the cheat's 999 sets both to 999.
            player.stats[StatMaxHealth] = health = static_cast<int16_t>(amount);
            Report(&StatusReport::setHealth, health);
            Report(&StatusReport::setMaximumHealth, health);
            return true;
        default:
            // Only GiveMaxReserve reaches here. It raises the maximum by the amount and fills the
            // reserve to it: a maximum of 50 plus 25 sets both to 75.
            reserve = maxReserve = static_cast<int16_t>(maxReserve + amount);
            Report(&StatusReport::setAmmunition, reserve);
            Report(&StatusReport::setMaximumReserve, maxReserve);
            return true;
    }
}

}  // namespace

bool Player::give(int16_t code, int32_t amount) {
    if (IsVitalCode(code)) return GiveVital(*this, code, amount);
    if (IsWeaponCode(code)) return giveWeapon(static_cast<int16_t>(code - GiveWeapon), amount);
    if (IsAmmunitionCode(code)) return giveAmmunition(static_cast<int16_t>(code - GiveAmmunition), amount);
    // Counter additions have no limit, and these codes then fall to the switch's default and
    // return true.
    if (IsCounterCode(code)) stats[code] = static_cast<int16_t>(stats[code] + amount);
    switch (code) {
        case GiveKeys:
            // Keys are bits combined by OR: holding 1 and given 4 gives 5, and the same key given
            // twice changes nothing.
            stats[StatKeys] = static_cast<int16_t>(stats[StatKeys] | amount);
            Report(&StatusReport::setKeys, stats[StatKeys]);
            break;
        case GiveTreasure:
            treasure = static_cast<int16_t>(treasure + amount);
            Report(&StatusReport::setTreasure, treasure);
            break;
        case GivePushX:
        case GivePushXToo:
            push(amount, 0);
            break;
        case GivePushZ:
            push(0, amount);
            break;
        case GiveMapFlag:
            if (worldState.current != nullptr) worldState.current->mapItemFlag = 1;
            break;
        case GiveExit:
            objects.exitReached = 1;
            // The exit takes effect but still answers false.
            return false;
        default:  // the counters, and codes nothing in the game gives
            break;
    }
    return true;
}
