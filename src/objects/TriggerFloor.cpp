/*
 * Carries out a trigger floor's one-time actions. readParameters fills the target character, the
 * signal and the spawn list from the level line. trigger first spawns the listed monsters. It then
 * either sends a positive signal to the target once, or moves the player onto the target for a
 * negative signal. Both the spawn list and a positive signal are emptied after use, but a negative
 * signal stays and teleports on every trigger.
 */
#include "objects/TriggerFloor.h"

#include "objects/Monster.h"
#include "objects/MovingMapMark.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/SoundCues.h"
#include "world/LevelLine.h"
#include "world/LightTables.h"
#include "world/World.h"

namespace {

constexpr int32_t TeleportWithFullLight = -2;
constexpr int32_t FullLight = 30000;

// The player stands on the target, its eye height above it.
void Teleport(World& world, Player& player, const GameObject& target) {
    // Keeps the player's other placement fields and sets only the position.
    Placement arrival = player.placement;
    arrival.x = target.placement.x;
    arrival.z = target.placement.z;
    // The target's y less the player's elevation.
    arrival.y = target.placement.y - player.elevation;
    MoveActorTo(world, player, arrival);
    ++player.relocations;
}

// Brings the listed monsters (back) into play.
void SpawnListed(const World& world, const char* list) {
    // Each character is looked up in the world's object table; characters naming nothing or a
    // non-monster are skipped.
    for (const char* c = list; *c != '\0'; ++c) {
        GameObject* listed = world.ObjectTable[static_cast<uint8_t>(*c)];
        if (listed != nullptr && listed->kind == KindMonster) static_cast<Monster*>(listed)->spawn();
    }
}

}  // namespace

void TriggerFloor::readParameters(LevelLine& line) {
    FloorCell::readParameters(line);
    line.readChar(targetCode);
    line.readInt32(signal);
    size_t length = 0;
    // Spaces are dropped, so "a b c" is stored as "abc".
    for (char c : line.restUpTo(SpawnListLimit, "the spawn list")) {
        if (c != ' ') spawnList[length++] = c;
    }
    spawnList[length] = '\0';
}

// The spawn list acts once.
void TriggerFloor::trigger() {
    World* world = worldState.current;
    if (world != nullptr) SpawnListed(*world, spawnList);
    // Cleared even with no world, so the list can act only once.
    spawnList[0] = '\0';
    if (world == nullptr || signal == 0) return;
    GameObject* target = world->ObjectTable[static_cast<uint8_t>(targetCode)];
    if (signal > 0) {
        CommandWord commands = static_cast<CommandWord>(signal);
        if (target != nullptr) target->interact(commands, this);
        PlayOnce(sound);
        // Zeroing the signal makes the command go out only once.
        signal = 0;
        return;
    }
    // Only -2 sets full light; any other negative value only teleports.
    if (signal == TeleportWithFullLight) light.LightEdge = light.LightStep = FullLight;
    Player* player = objects.player;
    if (player == nullptr) return;
    // Set even when the target character names no object, and then no move happens.
    player->floorCode = targetCode;
    if (target != nullptr) Teleport(*world, *player, *target);
}
