/*
 * Death and respawn of the player. While health is zero, each lifeCheck call sinks the player
 * further. The player stays dying until a use command sets deathState to 2 in the interact code.
 * Then the eye height is restored and a life is spent, followed by either a respawn or the end of
 * the game.
 */
#include "objects/MovingMapMark.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/SoundCues.h"
#include "objects/StatusReport.h"
#include "render/RenderState.h"
#include "world/World.h"

namespace {

constexpr int16_t DyingSpeed = 16;  // eye height lost per frame
constexpr int32_t DyingTilt = -45;

enum DeathState : uint8_t { Alive = 0, Dying = 1, RespawnAsked = 2 };

// The dying player sinks to a quarter of its eye height and looks down.
void Sink(Player& player) {
    if (player.deathState == Alive) {
        PlayOnce(player.hurtSound);
        player.deathState = Dying;
        // With an elevation of 160 the target is 40; at 16 a call, the eighth call reaches 32 and
        // is clamped to 40.
        player.sinkTarget = static_cast<int16_t>(player.elevation / 4);
        player.savedElevation = player.elevation;
    }
    player.elevation = static_cast<int16_t>(player.elevation - DyingSpeed);
    if (player.elevation < player.sinkTarget) {
        player.elevation = player.sinkTarget;
        StopSound(player.hurtSound);
    }
    render.look.look(DyingTilt);
}

}  // namespace

int16_t Player::lifeCheck() {
    // A reached exit wins over death, even at zero health.
    if (objects.exitReached != 0) return LifeLevelFinished;
    if (stats[StatHealth] != 0) return LifePlaying;
    Sink(*this);
    if (deathState == Dying) return LifePlaying;
    // Eye height comes back before the life is counted, so a respawned player stands at full
    // height.
    elevation = static_cast<int16_t>(savedElevation);
    --lives;
    // With one life left the count falls to 0 and the game ends without a respawn.
    if (lives <= 0) return LifeNoLivesLeft;
    respawn();
    return LifeRespawned;
}

// Back at the level's start with full health.
void Player::respawn() {
    deathState = Alive;
    if (World* world = worldState.current) MoveActorTo(*world, *this, world->playerPlacement);
    // relocations counts this jump to the start position.
    ++relocations;
    stats[StatHealth] = stats[StatMaxHealth];
    Report(&StatusReport::setHealth, stats[StatHealth]);
}
