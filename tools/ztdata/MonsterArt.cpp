#include "MonsterArt.h"

#include "MonsterParts.h"

namespace {

// How long each frame of the moving and the attacking sequence stays. A
// creature strikes once per round of its attack, so the attack's pace is
// how hard it hits up close.
struct Pace {
    int moving, attack;
};

void Add(DataSet& data, const std::string& prefix, const std::string& moving, const CreatureArt& art, Pace pace) {
    data.views(prefix + "_" + moving, art.walk, pace.moving, Sizing::HalvedForQuality1);
    data.views(prefix + "_ATTACK", art.attack, pace.attack, Sizing::HalvedForQuality1);
    data.sequence(prefix + "_DEATH", art.death, 150, Sizing::HalvedForQuality1);
}

}  // namespace

void AddMonsters(DataSet& data) {
    Add(data, "GHOUL", "WALK", GhoulArt(), {150, 150});
    Add(data, "CULTIST", "WALK", CultistArt(), {150, 250});
    Add(data, "GARGOYLE", "IDLE", GargoyleArt(), {300, 200});
}
