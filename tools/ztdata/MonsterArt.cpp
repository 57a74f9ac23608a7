#include "MonsterArt.h"

#include "MonsterParts.h"

namespace {

void Add(DataSet& data, const std::string& prefix, const std::string& moving, const CreatureArt& art, int movingDelay) {
    data.views(prefix + "_" + moving, art.walk, movingDelay, Sizing::HalvedForQuality1);
    data.views(prefix + "_ATTACK", art.attack, 150, Sizing::HalvedForQuality1);
    data.sequence(prefix + "_DEATH", art.death, 150, Sizing::HalvedForQuality1);
}

}  // namespace

void AddMonsters(DataSet& data) {
    Add(data, "GHOUL", "WALK", GhoulArt(), 150);
    Add(data, "CULTIST", "WALK", CultistArt(), 150);
    Add(data, "GARGOYLE", "IDLE", GargoyleArt(), 300);
}
