/*
 * Numbers the scheduled callbacks for saves. ofNumber maps each number to a callback, ActionNumber
 * searches it for the reverse, and ActionFits tells whether a numbered action may run on a given
 * owner. Together they stop a read save from attaching a callback to an object of the wrong type.
 */
#include "objects/SavedActions.h"

#include "objects/BehaviourState.h"
#include "objects/Door.h"
#include "objects/LiquidFloor.h"
#include "objects/Monster.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "objects/Weapon.h"

ActionCallback SavedActions::ofNumber(int32_t number) {
    switch (number) {
        case 1: return CancelledAction();
        case 2: return ActionOf<GameObject, &GameObject::advanceFrame>;
        case 3: return ActionOf<Door, &Door::openingStep>;
        case 4: return ActionOf<Door, &Door::closingTimer>;
        case 5: return ActionOf<Door, &Door::closingStep>;
        case 6: return ActionOf<LiquidFloor, &LiquidFloor::flow>;
        case 7: return ActionOf<Monster, &Monster::stepAction>;
        case 8: return ActionOf<Player, &Player::stepAction>;
        case 9: return ActionOf<Player, &Player::switchWatcher>;
        case 10: return ActionOf<Projectile, &Projectile::fly>;
        case 11: return ActionOf<BehaviourState, &BehaviourState::advanceFrame>;
        case 12: return ActionOf<Weapon, &Weapon::animate>;
        // Numbers run without gaps from 1. ActionNumber stops at the first number with no
        // callback, so a new callback must take 13, and ActionFits must learn it too.
        default: return nullptr;
    }
}

ActionCallback ActionOfNumber(int32_t number) { return SavedActions::ofNumber(number); }

int32_t ActionNumber(ActionCallback callback) {
    // A linear search. It returns 0 when the callback is not found, since numbering starts at 1.
    for (int32_t number = 1;; ++number) {
        const ActionCallback known = SavedActions::ofNumber(number);
        if (known == nullptr) return 0;
        if (known == callback) return number;
    }
}

bool ActionFits(int32_t number, const GameObject* object, const BehaviourState* state) {
    // With no object, which is what ReadEntry passes for a behaviour state's list, the kind is -1,
    // so only actions 1 and 11 can fit there.
    const int16_t kind = object != nullptr ? object->kind : int16_t{-1};
    switch (number) {
        case 1: return true;
        case 2: return object != nullptr && object->flic != nullptr;
        case 3:
        case 4:
        case 5: return kind == KindDoor;
        case 6: return kind == KindLiquidFloor;
        case 7: return kind == KindMonster;
        case 8:
        case 9: return kind == KindPlayer;
        case 10: return kind == KindProjectile;
        case 11: return state != nullptr && state->flic != nullptr;
        case 12: return kind == KindWeapon;
        default: return false;
    }
}
