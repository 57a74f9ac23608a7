/*
 * Turns a level record into the game object for its kind. The code is stored in the record, and
 * kinds with no class get no object. Records that fail the checks go to the line's reject, and the
 * built object reads its own parameters from the same line.
 */
#include "objects/CreateObject.h"

#include "objects/Actor.h"
#include "objects/Door.h"
#include "objects/FloorCell.h"
#include "objects/Item.h"
#include "objects/LiquidFloor.h"
#include "objects/Monster.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "objects/TriggerFloor.h"
#include "objects/WallBlock.h"
#include "objects/Weapon.h"
#include "startup/Messages.h"
#include "world/LevelLine.h"

namespace {

// Panels and decorations share the plain object class; each other kind has a class of its own.
std::unique_ptr<GameObject> Build(ObjectRecord& record) {
    switch (record.kind) {
        case KindFloorCell: return std::make_unique<FloorCell>(record);
        case KindPlayer: return std::make_unique<Player>(record);
        case KindWallBlock: return std::make_unique<WallBlock>(record);
        case KindItem: return std::make_unique<Item>(record);
        case KindPanel:
        case KindDecoration: return std::make_unique<GameObject>(record);
        case KindActor: return std::make_unique<Actor>(record);
        case KindDoor: return std::make_unique<Door>(record);
        case KindProjectile: return std::make_unique<Projectile>(record);
        case KindMonster: return std::make_unique<Monster>(record);
        case KindWeapon: return std::make_unique<Weapon>(record);
        case KindLiquidFloor: return std::make_unique<LiquidFloor>(record);
        case KindTriggerFloor: return std::make_unique<TriggerFloor>(record);
        default: return nullptr;  // no class: refused by HasClass first
    }
}

// Accepts the kinds from KindFloorCell to KindTriggerFloor except kind 11.
bool HasClass(int16_t kind) { return kind >= KindFloorCell && kind <= KindTriggerFloor && kind != 11; }

// Records the game cannot build safely.
void CheckRecord(const ObjectRecord& record, const LevelLine& line, char code) {
    // An animated record needs a Flic, and the three floor kinds and the wall block need a nonzero
    // scale.
    if ((record.flags & FlagAnimated) && record.flic == nullptr)
        line.reject(MessageText(16), "animated object '%c' has no Flic line before it", code);
    const bool texturedByScale = record.kind == KindFloorCell || record.kind == KindLiquidFloor ||
                                 record.kind == KindTriggerFloor || record.kind == KindWallBlock;
    if (texturedByScale && record.scale == 0)
        line.reject(MessageText(16), "floor or wall block '%c' has scale 0", code);
}

}  // namespace

std::unique_ptr<GameObject> createObject(ObjectRecord& record, LevelLine& line, char code) {
    // Set even when the kind is refused, so the caller's record carries its code either way.
    record.code = code;
    if (!HasClass(record.kind)) return nullptr;
    CheckRecord(record, line, code);
    std::unique_ptr<GameObject> object = Build(record);
    // Virtual, so each class reads its own fields; an actor reads its speed, heading and turn
    // speed.
    object->readParameters(line);
    return object;
}
