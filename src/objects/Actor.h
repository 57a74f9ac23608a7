#pragma once
// A moving object with a command word: the part shared by the player and
// the monsters. It turns and walks with acceleration and gliding, bobs its
// eye, climbs and falls between floors, keeps its character in the moving
// map, looks along a line for other objects and fires projectiles.

#include "objects/GameObject.h"
#include "shell/Commands.h"

constexpr int32_t ActorRadius = 238;

class Actor : public GameObject {
public:
    explicit Actor(ObjectRecord& record);
    void persist(StateArchive& archive) override;

    // Speed, heading and turn speed.
    void readParameters(LevelLine& line) override;

    // Turns and moves the actor by `commands`; true when x or z changed.
    bool applyCommands();
    // Moves by a signed length along the heading (sideways 0) or at right
    // angles to it (sideways 1), in three quarter steps.
    void walkStep(int32_t length, int32_t sideways);
    // The map's bookkeeping around one move, walked or pushed: before it,
    // the actor leaves its cell (and the count of a door there) and the
    // floor level it leaves is answered; after it, the actor enters its new
    // cell (and that door's count) and stands on the floor there or falls
    // 75 units toward it.
    int32_t leaveCell();
    void landAfterMove(int32_t floorBefore);
    // The eye height to keep above the floor (a quarter when wading or
    // ducking).
    int16_t standingHeight();
    // The level (y) the eye keeps over the floor where the actor stands.
    int32_t standingLevel();
    // Whether the line from the actor along `heading` reaches `target`.
    bool lineOfSight(const GameObject* target, int16_t heading);
    // The first moving-map object of `targetKind` along the line, its
    // placement copied out; none when blocked.
    GameObject* findTarget(int16_t targetKind, int16_t heading, Placement& found);
    // Launches a clone of the projectile kind under `projectileCode`, aimed
    // at the first object of `targetKind` ahead; its damage, or 0 when no
    // shot was made.
    virtual int16_t fire(char projectileCode, int16_t targetKind);
    // Launches a level shot at `heading` without aiming.
    void fireAt(char projectileCode, int16_t heading);

    int16_t isPlayer = 0;
    int16_t bobAmplitude = 0;
    int16_t turnStep = 0;
    int16_t moveStep = 0;
    int16_t bobPhase = 1;
    int32_t moveRamp = 0;
    int32_t turnRamp = 0;
    CommandWord lastMoveCommands = 0;
    int32_t aimCone = 90;
    char ownCode;
    int16_t launchOffset = 0;
    // Mouse amounts waiting for the next step with the mouse bit (the
    // mouse is not read; recorded demos may carry the bit).
    int16_t mouseTurn = 0;
    int16_t mouseMove = 0;
};
