#pragma once
// Shared by the monster tests: levels of 1024-unit cells written as rows,
// the player, items to drop, a liquid, a door, two shot kinds and monsters
// whose record lines the test writes.

#include <memory>
#include <string>
#include <vector>

#include "objects/Monster.h"
#include "objects/MovingMapMark.h"
#include "objects/Player.h"
#include "objects/PlayerTestLevel.h"
#include "objects/Projectile.h"
#include "world/WorldTest.h"

namespace zttest {

constexpr int32_t Side = 1024;

// One monster record; what a test does not name keeps these values. The
// monster's eye is 300 above the floor; it walks with the eight views of
// VIEWS, attacks with the three frames of ANIM (3, 5 and 8 steps long)
// and dies with the two frames of STEP.
struct MonsterLine {
    char code = 'm';
    int32_t speed = 40;  // 0: stationary
    int16_t heading = 0;
    int16_t turnSpeed = 10;
    int16_t hitPoints = 50;  // negative: dormant
    int32_t awareness = 2000;
    char projectile = '5';
    int16_t burstSize = 0;
    int16_t burstPause = 0;
    int16_t wanderPeriod = 0;  // negative: patrolling
    char drop = 'a';
    int16_t shootFrame = 0;
};

inline std::string MonsterRecord(const MonsterLine& m) {
    return std::string(1, m.code) + " 9 0 30 300 0 " + std::to_string(m.speed) + " " + std::to_string(m.heading) + " " +
           std::to_string(m.turnSpeed) + " ANIM STEP a b " + std::to_string(m.hitPoints) + " " +
           std::to_string(m.awareness) + " " + m.projectile + " " + std::to_string(m.burstSize) + " " +
           std::to_string(m.burstPause) + " " + std::to_string(m.wanderPeriod) + " " + m.drop + " 0 " +
           std::to_string(m.shootFrame) + " x\n";
}

// "l" a liquid floor; "D" a door; items "k" (a key), "a" (ammunition) and
// "i" (health); the player "M" with 100 health; shots "5" (speed 1, damage
// 10: it stays near where it was fired) and "9" (damage 1000).
const std::string MonsterLevelRecords =
    "l 12 16 1 0 0 1000 CEIL FLOOR STEP STEP 0 0\n"
    "Sprite=DOOR 0\n"
    "D 7 24 1 0 0 0 0 0\n"
    "Sprite=THING 0\n"
    "k 3 24 1 0 0 10 1 Yellow key\n"
    "a 3 24 1 0 0 61 5 Bullets\n"
    "i 3 24 1 0 0 0 25 First aid\n"
    "M 1 0 1 300 0 100 0 0 100 0 100 0 0 0 0 0 0 0 0 s1 s2 0 0 0\n"
    "Flic=ANIM\n"
    "5 8 24 1 0 0 1 0 STEP 10 KSTE2\n"
    "9 8 24 1 0 0 300 0 STEP 1000 KSTE2\n"
    "Flic=VIEWS\n";

class MonsterTest : public WorldTest {
protected:
    // Sets a level up from its thing rows, top row first (the top row gets
    // the largest z: heading 0 looks up the rows), with the monster records
    // and `extra` records; floors are "." where `floors` gives none. A
    // level set up before is released first.
    void Start(const std::vector<std::string>& things, const std::string& monsters,
               const std::vector<std::string>& floors = {}, const std::string& extra = "") {
        ReleaseWorld(*world);
        worldState.monsterTotal = 0;
        std::string level = LevelHead(static_cast<int>(things[0].size()), static_cast<int>(things.size()), Side) +
                            extra + MonsterLevelRecords + monsters + "[TMap]\n";
        for (const std::string& row : things) level += row + "\n";
        level += "[FCMap]\n";
        for (size_t r = 0; r < things.size(); ++r)
            level += (r < floors.size() ? floors[r] : std::string(things[r].size(), '.')) + "\n";
        ASSERT_EQ(SetUpText(level), "");
    }

    GameObject* Entry(char code) const { return world->ObjectTable[static_cast<uint8_t>(code)]; }
    Monster& MonsterOf(char code) const { return *static_cast<Monster*>(Entry(code)); }
    Player& ThePlayer() const { return *static_cast<Player*>(Entry('M')); }
    int32_t CellOf(const GameObject& object) const { return world->cellAt(object.placement.x, object.placement.z); }
    int32_t Cell(int column, int row) const { return world->cellOf(column, row); }
    static int32_t Centre(int cell) { return cell * Side + Side / 2; }

    // The player stands at the centre of the cell (column, row).
    void MovePlayer(int column, int row) {
        Placement to = ThePlayer().placement;
        to.x = Centre(column);
        to.z = Centre(row);
        MoveActorTo(*world, ThePlayer(), to);
    }

    // A hit by a shot of the kind under `shot`.
    void Hit(Monster& monster, char shot) {
        CommandWord commands = CommandHit;
        monster.interact(commands, Entry(shot));
    }

    // Kills the monster with one strong shot and lets it fall.
    void KillAndWait(Monster& monster) {
        Hit(monster, '9');
        EXPECT_EQ(monster.hitPoints, 0);
        Steps(20);
    }

    // Gives the states a sound that counts what it is asked to do (the
    // states do not own their sounds).
    CountingSound& CountSounds(std::initializer_list<BehaviourState*> states) {
        sounds.push_back(std::make_unique<CountingSound>());
        for (BehaviourState* state : states) state->sound = sounds.back().get();
        return *sounds.back();
    }

    // The shots in flight that `shooter` fired.
    std::vector<const Projectile*> ShotsBy(const GameObject& shooter) const {
        std::vector<const Projectile*> shots;
        for (const GameObject* object : world->ObjectTable) {
            if (object == nullptr || object->kind != KindProjectile || !(object->flags & FlagInFlight)) continue;
            const auto* shot = static_cast<const Projectile*>(object);
            if (shot->shooter == &shooter) shots.push_back(shot);
        }
        return shots;
    }

    static void Steps(int count) {
        for (int i = 0; i < count; ++i) step();
    }
    // Steps until `done` holds, at most `limit` steps; the steps taken, or
    // limit + 1 when it never held.
    template <typename Done>
    static int StepsUntil(Done done, int limit = 400) {
        for (int taken = 1; taken <= limit; ++taken) {
            step();
            if (done()) return taken;
        }
        return limit + 1;
    }

    std::vector<std::unique_ptr<CountingSound>> sounds;
};

}  // namespace zttest
