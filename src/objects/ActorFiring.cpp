#include <cmath>
#include <cstdint>
#include <limits>

#include "objects/Actor.h"
#include "objects/ObjectsState.h"
#include "objects/Projectile.h"
#include "world/Angles.h"
#include "world/MathTables.h"
#include "world/World.h"

namespace {

constexpr int64_t UnlimitedRange = 32000;
constexpr int16_t PitchSpread[] = {-1, 0, 1};
constexpr int16_t HeadingSpread[] = {-1, 0, 1, 0};

// Takes a table entry and clones the projectile kind under `projectileCode`
// into it; none when no entry is free or the code names no projectile kind.
Projectile* NewShot(char projectileCode) {
    World& world = *worldState.current;
    const int32_t slot = AllocateObjectSlot(world);
    if (slot < 0) return nullptr;
    GameObject* kind = world.ObjectTable[static_cast<uint8_t>(projectileCode)];
    if (kind == nullptr || kind->kind != KindProjectile) {
        --world.activeClones;  // the entry stays empty
        return nullptr;
    }
    Projectile* shot = Projectile::clone(static_cast<const Projectile&>(*kind), static_cast<char>(slot)).release();
    SetObjectSlot(world, slot, shot);
    return shot;
}

// The actor's placement with the eye lowered to the launch point.
Placement LaunchPlacement(const Actor& actor) {
    Placement launch = actor.placement;
    launch.y -= actor.launchOffset;
    return launch;
}

// Whether the launch pitch would pass the target `distance` away outside
// its height above the floor `floor` it stands on. The player is always
// aimed at.
bool PitchMisses(const Placement& launch, GameObject& target, int32_t distance, int32_t floor) {
    if (target.kind == KindPlayer) return true;
    const int32_t pitch = NormaliseAngle(launch.pitch);
    if (Cosine(pitch) == 0) return true;  // straight up or down passes everything
    const int64_t rise = int64_t{Sine(pitch)} * distance / Cosine(pitch);
    const int64_t height = rise - launch.y - floor;
    return height >= target.height() || height <= 0;
}

// The difference of two pitches folded into 0..90.
int32_t FoldedDifference(int32_t aim, int32_t pitch) {
    int32_t difference = NormaliseAngle(aim - pitch);
    if (difference > 270) difference = 360 - difference;
    if (difference > 180) difference -= 180;
    if (difference > 90) difference = 180 - difference;
    return difference;
}

// Turns the launch pitch toward the middle of a target within range, when
// the current pitch would miss and the correction is within the cone.
void AimAt(Placement& launch, GameObject& target, const Placement& at, int64_t range, int32_t cone) {
    const int64_t dx = int64_t{at.x} - launch.x;
    const int64_t dz = int64_t{at.z} - launch.z;
    const int64_t squared = dx * dx + dz * dz;
    if (range * range < squared) return;
    const auto distance = static_cast<int32_t>(
        std::min(std::sqrt(static_cast<double>(squared)), double{std::numeric_limits<int32_t>::max()}));
    Placement ahead = at;
    const GameObject* floorAhead = ObjectAhead(*worldState.current, ahead, FloorCeilingGrid, true);
    const int32_t floor = floorAhead->elevation;
    if (!PitchMisses(launch, target, distance, floor)) return;
    const int32_t aim = NormaliseAngle(360 - AngleOfVector(distance, -(target.height() / 2 + floor) - launch.y));
    if (FoldedDifference(aim, launch.pitch) < cone) launch.pitch = static_cast<int16_t>(aim);
}

// The next entry of a spread cycle shared by every shooter.
template <size_t Size>
int16_t NextInCycle(int16_t& position, const int16_t (&cycle)[Size]) {
    const size_t at = static_cast<uint16_t>(position) % Size;
    position = static_cast<int16_t>((at + 1) % Size);
    return cycle[at];
}

}  // namespace

int16_t Actor::fire(char projectileCode, int16_t targetKind) {
    Projectile* shot = NewShot(projectileCode);
    if (shot == nullptr) return 0;
    // A one-step shot reaches exactly one step.
    const int64_t range = (shot->flags & FlagOneStep) ? shot->placement.step : UnlimitedRange;
    Placement launch = LaunchPlacement(*this);
    Placement seen;
    if (GameObject* target = findTarget(targetKind, launch.heading, seen))
        AimAt(launch, *target, seen, range, aimCone);
    launch.pitch = static_cast<int16_t>(launch.pitch + NextInCycle(objects.pitchSpread, PitchSpread));
    launch.heading = static_cast<int16_t>(launch.heading + NextInCycle(objects.headingSpread, HeadingSpread));
    shot->launch(launch, this);
    return shot->damage;
}

void Actor::fireAt(char projectileCode, int16_t heading) {
    Projectile* shot = NewShot(projectileCode);
    if (shot == nullptr) return;
    Placement launch = LaunchPlacement(*this);
    launch.heading = heading;
    launch.pitch = 0;
    shot->launch(launch, this);
}
