#pragma once
// A monster: an actor driven by five behaviour states. It aims at the
// player (the object under "M"), attacks in melee reach or with bursts of
// shots, dies leaving a body and a drop, and may be brought (back) into
// play by trigger floors.

#include <memory>

#include "audio/Sound.h"
#include "objects/Actor.h"
#include "objects/MonsterStates.h"

struct World;

class Monster : public Actor {
public:
    explicit Monster(ObjectRecord& record);
    void persist(StateArchive& archive) override;

    // The monster's own list (speed, heading, turn speed, sequences,
    // sounds, hit points, awareness, projectile, bursts, wander, drop,
    // launch offset, shoot frame, a text), then the states' set-up.
    void readParameters(LevelLine& line) override;
    // One behaviour step, then the current state's frame, with the radius
    // it gives.
    Sprite* currentPicture() override;
    Sprite* shownPicture() override;
    // A hit by a projectile.
    void interact(CommandWord& commands, GameObject* source) override;
    // Back into play at its start (a trigger floor's spawn list).
    void spawn();

    // The current state acts, its view turned toward the player; nothing
    // happens outside a level with a player.
    void behaviourStep();
    // The old state's leave, then the new state's enter.
    void switchTo(BehaviourState& next);
    // Leaving idle: bursts wait their pause, and the monster steps on
    // every step from now on.
    void activate();
    // The body stays, passable; the drop is left and the kill counted.
    void die();

    // What the states build on (MonsterSenses.cpp). Distances to the
    // player are the larger of |dx| and |dz|.
    int32_t distance() const;
    // Within awareness, or hit since last asked.
    bool noticed();
    bool inMeleeReach() const;
    // The heading that looks at the player.
    int16_t angleToPlayer() const;
    // Looks straight at the player when within 22 degrees of it.
    bool facePlayer();
    bool canSee();
    // The player is 46 degrees or more to either side.
    bool playerAside() const;
    // Turns to `target` when it is nearer than the turn speed, else asks
    // for a turn toward it.
    void turnToward(int16_t target);
    void chaseTurn();
    // Walks ahead, looking ahead every `wanderPeriod` steps; false when
    // the way ahead was blocked and the monster turned.
    bool wander();
    // Counts the burst pause down; a new burst when it has run out.
    void reload();
    void shootOnce();
    // Uses the thing one cell ahead (opens doors) with the player's keys.
    void useAhead();

    BehaviourState* state;
    int16_t keys = 0;
    Placement startPlacement;
    int32_t spawnCount = 0;
    int16_t shootFrame = 0;
    int16_t dormant = 0;
    int16_t stationary = 0;
    uint8_t wasHit = 0;
    Flic* attackFlic = nullptr;
    Flic* deathFlic = nullptr;
    std::unique_ptr<Sound> attackSound;
    std::unique_ptr<Sound> deathSound;
    char dropCode = 0;
    int16_t wanderCount = 0;
    int16_t wanderPeriod = 0;
    IdleState idle;
    ChaseState chase;
    MeleeState melee;
    ShootState shoot;
    DeathState death;
    int16_t hitPoints = 0;
    int16_t startHitPoints = 0;
    int16_t burstSize = 0;
    int16_t burstPause = 0;
    int16_t shotsLeft = 0;
    int32_t pauseTimer = 0;
    int32_t awareness = 0;
    char projectileCode = 0;
    int32_t inactive = 1;

private:
    friend struct SavedActions;
    const uint16_t startFlags;  // the record's flags; a body is passable only until a spawn
    void setUpStates();
    // Before a spawn: no step, no dying, no mark on the map, no body.
    void standDown(World& world);
    // The monster's timed action, every step once it is awake.
    void stepAction();
    // The object under "M", or none.
    GameObject* target() const;
    GameObject& player() const { return *target(); }
};

constexpr int32_t StepsPerSecond = 24;  // burst pauses are given in seconds
