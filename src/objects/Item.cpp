#include "objects/Item.h"

#include <algorithm>

#include "objects/Player.h"
#include "objects/SoundCues.h"
#include "objects/StatusReport.h"
#include "world/LevelLine.h"
#include "world/World.h"

namespace {

constexpr int32_t LowShot = 100;  // a shot below this height always hits a lying item

}  // namespace

void Item::readParameters(LevelLine& line) {
    line.readInt16(giveCode);
    line.readInt16(amount);
    // The rest of the line, its leading blank included, cut to what the
    // message holds; an empty rest may have no bytes at all behind it.
    std::string_view text = line.rest().substr(0, ItemMessageSize - 1);
    message[text.copy(message, text.size())] = '\0';
}

bool Item::pickUp() {
    Report(&StatusReport::setMessage, message);
    PlayOnce(sound);
    return giveCode != GiveExit;
}

void Item::interact(CommandWord& commands, GameObject* source) {
    World* world = worldState.current;
    const bool harmful = giveCode == GiveHealth && amount < 0;
    if (!(commands & CommandHit) || source == nullptr || world == nullptr || !harmful) return;
    Placement ahead = source->placement;
    // The floor/ceiling map holds only floors (the level set-up admits nothing else).
    const GameObject& floor = *ObjectAhead(*world, ahead, FloorCeilingGrid, true);
    if (std::max(height() / 2, LowShot) <= -source->placement.y - floor.elevation) return;
    placement = source->placement;
    commands &= ~CommandHit;
    world->ThingMap[world->cellAt(placement.x, placement.z)] = BlankCode;
}
