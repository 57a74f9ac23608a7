#pragma once
// Everything a level holds besides its grid geometry is a game object: one
// object per map character, reached through the world's object table. Every
// object is a list of timed actions of its own.

#include <cstdint>
#include <memory>

#include "audio/Sound.h"
#include "objects/ActionList.h"
#include "objects/ObjectRecord.h"
#include "objects/Placement.h"
#include "resources/Flic.h"
#include "resources/Sprite.h"

class LevelLine;
class StateArchive;

using CommandWord = uint32_t;

enum ObjectKind : int16_t {
    KindFloorCell = 0,
    KindPlayer = 1,
    KindWallBlock = 2,
    KindItem = 3,
    KindPanel = 4,
    KindActor = 5,
    KindDecoration = 6,
    KindDoor = 7,
    KindProjectile = 8,
    KindMonster = 9,
    KindWeapon = 10,
    KindLiquidFloor = 12,
    KindTriggerFloor = 13,
};

enum ObjectFlags : uint16_t {
    FlagTranslucent = 0x0001,  // copied onto the picture whenever it is asked for
    FlagOpaque = 0x0002,       // stops the visibility tracer
    FlagSeeThrough = 0x0008,   // copied onto the picture: colour 0 transparent
    FlagPassable = 0x0010,
    FlagOneStep = 0x0040,      // melee projectile
    FlagFree = 0x0400,         // finished projectile clone
    FlagAnimated = 0x0800,     // the picture comes from the sequence
    FlagInFlight = 0x1000,     // launched projectile
};

// The flags only the game itself sets on its shots; a level file's record
// never carries them.
constexpr uint16_t GameBookkeepingFlags = FlagFree | FlagInFlight;

constexpr CommandWord CommandHit = 0x40000;
constexpr char PlayerCode = 'M';
constexpr int32_t ObjectActionCapacity = 4;

class GameObject : public ActionList {
public:
    // The build steps common to every kind: the record's fields, and the
    // first picture of an animated object.
    explicit GameObject(ObjectRecord& record);
    ~GameObject() override = default;

    // Reads the kind's parameters from the rest of the record line.
    virtual void readParameters(LevelLine& line);
    virtual int32_t height();
    virtual Sprite* currentPicture();
    // The picture a drawing shows without asking the game: as the last
    // `currentPicture` left it (an animated object turned to face the
    // player); null when there is none. Nothing of the game changes.
    virtual Sprite* shownPicture();
    virtual Sprite* facePicture(int16_t variant);
    virtual void drawOverlay() {}
    virtual void interact(CommandWord& commands, GameObject* source);
    // Writes or reads back what play changes of the object (the table and
    // the schedule are saved beside it).
    virtual void persist(StateArchive& archive);

    int16_t kind;
    char code;
    uint16_t flags;
    int16_t scale;
    int16_t elevation;
    int16_t mapMark;
    CommandWord commands = 0;
    int16_t frameOffsetX = 0;
    int16_t frameOffsetY = 0;
    Placement placement;
    Sprite* picture;
    Flic* flic;
    std::unique_ptr<Sound> sound;
    int16_t frameIndex = 0;
    int16_t frameTime = 0;
    // Counts the times it was put down somewhere it did not walk or fly to
    // (a launch, a spawn, a teleport, a respawn): drawing never slides it
    // across such a jump.
    uint16_t relocations = 0;

protected:
    bool hasSeveralViews() const { return flic != nullptr && flic->angleStep != 0; }
    // Frame 0 of the view that faces the player.
    void showFacingView();
    // Copies the translucent and see-through flags onto the picture.
    Sprite* withDrawingFlags(Sprite* sprite) const;

private:
    friend struct SavedActions;
    void advanceFrame();
};

// True for the kinds that stand in the floor/ceiling map.
bool IsFloorKind(const GameObject* object);

// The angle from which the player looks at the object, for picking a view
// of its sequence; 0 without a player or for a single-view sequence.
int16_t ViewAngle(const GameObject& object);
