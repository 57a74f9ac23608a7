#include "render/SpritePass.h"

#include "objects/GameObject.h"
#include "render/RenderState.h"
#include "render/SpriteFace.h"

namespace {

// Things in a liquid stand this far below its surface; others a little
// above the floor.
constexpr int32_t LiquidSpriteBase = 5000;
constexpr int32_t FloorSpriteBase = -5;

bool Is(const GameObject* object, int16_t kind) { return object->kind == kind; }

// A sprite of the object's picture standing at `foot`, noted for the
// frames drawn until the next step.
void MakeSprite(GameObject& object, Sprite* picture, FacePoint foot, int32_t cell, uint8_t follow,
                const ViewState& view, SpriteList& sprites) {
    const SpriteRecord made{&object,
                            static_cast<uint8_t>(object.code),
                            picture,
                            foot,
                            object.height(),
                            picture->width * object.scale,
                            object.flags,
                            static_cast<int16_t>(cell),
                            follow};
    render.madeSprites.push_back(made);
    sprites.add(new SpriteFace(view, made.foot, made.height, made.width, made.flags, picture, made.cell));
}

class CellSprites {
public:
    CellSprites(World& world, const ViewState& view, SpriteList& sprites) : world_(world), view_(view), sprites_(sprites) {}

    // A cell of the game's sight: its objects are asked for their pictures.
    void make(int32_t cell) {
        if (!enter(cell)) return;
        thing(*thingObject_);
        moving(*movingObject_);
    }

    // A cell listed for the picture alone: its objects are drawn as they
    // stand, without asking the game anything.
    void show(int32_t cell) {
        if (!enter(cell)) return;
        if (Sprite* picture = thingObject_->shownPicture()) {
            if (standsInCell(thingObject_))
                MakeSprite(*thingObject_, picture, centre_, cell_, FollowNone, view_, sprites_);
            else if (Is(thingObject_, KindMonster))
                monsterInCell(*thingObject_, picture);
        }
        if (IsFloorKind(movingObject_)) return;
        if (Sprite* picture = movingObject_->shownPicture()) movingSprite(*movingObject_, picture);
    }

private:
    bool enter(int32_t cell) {
        const int32_t side = world_.cellSide;
        const GameObject* floor = world_.objectIn(world_.FloorCeilingMap, cell);
        thingObject_ = world_.objectIn(world_.ThingMap, cell);
        movingObject_ = world_.objectIn(world_.MovingMap, cell);
        if (floor == nullptr || thingObject_ == nullptr || movingObject_ == nullptr) return false;  // a code without object
        const int32_t base = Is(floor, KindLiquidFloor) ? LiquidSpriteBase : FloorSpriteBase;
        const int32_t column = cell % world_.width, row = cell / world_.width;
        centre_ = FacePoint{column * side + side / 2, base - floor->elevation, row * side + side / 2};
        cell_ = cell;
        return true;
    }

    static bool standsInCell(const GameObject* t) {
        return Is(t, KindItem) || Is(t, KindWeapon) || Is(t, KindDecoration);
    }

    // Items, weapons and decorations are shared by their cells: each cell
    // places the object at its centre before drawing it.
    void thing(GameObject& t) {
        Sprite* picture = t.currentPicture();
        if (standsInCell(&t)) {
            t.placement.x = centre_.x;
            t.placement.y = centre_.y;
            t.placement.z = centre_.z;
            MakeSprite(t, t.currentPicture(), centre_, cell_, FollowNone, view_, sprites_);
        } else if (Is(&t, KindMonster)) {
            monsterInCell(t, picture);
        }
    }

    void monsterInCell(GameObject& t, Sprite* picture) {
        MakeSprite(t, picture, FacePoint{t.placement.x, centre_.y, t.placement.z}, cell_, FollowAcross, view_, sprites_);
    }

    // The player is asked for its picture every frame, though not drawn.
    void moving(GameObject& m) {
        if (IsFloorKind(&m)) return;
        movingSprite(m, m.currentPicture());
    }

    void movingSprite(GameObject& m, Sprite* picture) {
        if (Is(&m, KindMonster)) {
            const FacePoint foot{m.placement.x, m.placement.y + m.elevation, m.placement.z};
            MakeSprite(m, picture, foot, cell_, FollowAll, view_, sprites_);
        } else if (Is(&m, KindItem)) {
            MakeSprite(m, picture, centre_, cell_, FollowNone, view_, sprites_);
        }
    }

    World& world_;
    const ViewState& view_;
    SpriteList& sprites_;
    GameObject* thingObject_ = nullptr;
    GameObject* movingObject_ = nullptr;
    FacePoint centre_{};
    int32_t cell_ = 0;
};

}  // namespace

void MakeCellSprites(World& world, const VisibleCells& cells, const ViewState& view, SpriteList& sprites) {
    CellSprites maker(world, view, sprites);
    for (int32_t i = 0; i < cells.sighted; ++i) maker.make(cells.cells[i]);
    for (int32_t i = cells.sighted; i < cells.count; ++i) maker.show(cells.cells[i]);
}

void MakeCloneSprites(World& world, const ViewState& view, SpriteList& sprites) {
    int32_t left = world.activeClones;
    for (int32_t code = 0; code < ObjectTableSize - 1 && left > 0; ++code) {
        GameObject* object = world.ObjectTable[code];
        if (object == nullptr || !(object->flags & FlagInFlight)) continue;
        --left;
        const Placement& at = object->placement;
        MakeSprite(*object, object->currentPicture(), FacePoint{at.x, at.y, at.z}, world.cellAt(at.x, at.z), FollowAll,
                   view, sprites);
    }
}
