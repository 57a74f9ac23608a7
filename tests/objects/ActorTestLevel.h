#pragma once
// Shared by the actor and projectile tests: small levels of 1024-unit cells
// with floors of several heights and ceilings, a liquid, the player, two
// walking monsters, a stationary one and three projectile kinds.

#include <initializer_list>
#include <string>

#include "objects/ActionList.h"
#include "objects/Monster.h"
#include "objects/Player.h"
#include "objects/Projectile.h"
#include "resources/ResourceGetters.h"
#include "world/WorldTest.h"

namespace zttest {

constexpr int32_t Side = 1024;

// Floors: "." at 0, "h" at 200, "u" at 300, "v" at 301, "k" at 2000; "c"
// and "e" at 0 with ceilings of 400 and 410; "l" a liquid. Things: a door
// "D", a passable thing "p" 100 high and a see-through one "g". The player
// "M" and the monsters "m", "n" (walking) and "s" (stationary) have their
// eye 300 above the floor and are 300 (the player) and 480 high; they shoot
// "1". Shots, all of speed 300, flying with ANIM, creature hit STEP, wall
// hit KSTE2: "1" (damage 10), "2" (damage 10, hurting its shooter's kind),
// "3" a melee blow, "4" an animated one with a sound.
const std::string ActorRecords =
    "u 0 16 1 300 0 1000 CEIL FLOOR STEP STEP\n"
    "v 0 16 1 301 0 1000 CEIL FLOOR STEP STEP\n"
    "k 0 16 1 2000 0 1000 CEIL FLOOR STEP STEP\n"
    "c 0 16 1 0 0 400 CEIL FLOOR STEP STEP\n"
    "e 0 16 1 0 0 410 CEIL FLOOR STEP STEP\n"
    "l 12 16 1 0 0 1000 CEIL FLOOR STEP STEP 0 0\n"
    "Sprite=DOOR 0\n"
    "D 7 24 1 0 0 0 0 0\n"
    "Sprite=THING 0\n"
    "p 6 16 1 100 0\n"
    "g 6 8 1 0 0\n"
    "M 1 0 1 300 0 100 0 0 100 0 100 0 0 0 0 0 0 0 0 s1 s2 0 0 0\n"
    "Flic=VIEWS\n"
    "m 9 0 30 300 0 40 0 10 ANIM STEP a b 50 3000 1 0 0 0 . 0 0 x\n"
    "n 9 0 30 300 0 40 0 10 ANIM STEP a b 50 3000 1 0 0 0 . 0 0 x\n"
    "s 9 0 30 300 0 0 0 10 ANIM STEP a b 50 3000 1 0 0 0 . 0 0 x\n"
    "Flic=ANIM\n"
    "1 8 24 1 0 0 300 0 STEP 10 KSTE2\n"
    "2 8 24 1 0 0 300 0 STEP -10 KSTE2\n"
    "3 8 88 1 0 0 300 0 STEP 10 KSTE2\n"
    "Sound=zap\n"
    "4 8 2072 2 50 7 300 5 STEP -20 KSTE2\n";

class ActorTest : public WorldTest {
protected:
    // Sets a level up from its thing rows and floor rows, each given as one
    // string in file order (the first row gets the largest z). A level set
    // up before is released first.
    void Maps(int width, const std::string& things, const std::string& floors) {
        ReleaseWorld(*world);
        const int length = static_cast<int>(things.size()) / width;
        std::string level = LevelHead(width, length, Side) + ActorRecords + "[TMap]\n";
        for (int r = 0; r < length; ++r) level += things.substr(r * width, width) + "\n";
        level += "[FCMap]\n";
        for (int r = 0; r < length; ++r) level += floors.substr(r * width, width) + "\n";
        ASSERT_EQ(SetUpText(level), "");
    }

    GameObject* Entry(char code) const { return world->ObjectTable[static_cast<uint8_t>(code)]; }
    Actor& ActorOf(char code) const { return *static_cast<Actor*>(Entry(code)); }
    Player& ThePlayer() const { return *static_cast<Player*>(Entry('M')); }
    Monster& MonsterOf(char code) const { return *static_cast<Monster*>(Entry(code)); }
    Projectile& Kind(char code) const { return *static_cast<Projectile*>(Entry(code)); }
    // The clone in a table entry.
    Projectile& Shot(int32_t slot) const { return *static_cast<Projectile*>(world->ObjectTable[slot]); }

    // A clone of shot kind `code` in the first free entry, launched from
    // the centre of the cell (column, row) at `elevation`, heading and
    // pitch; its entry.
    int32_t Launch(char code, int32_t column, int32_t row, int32_t elevation, int16_t heading, int16_t pitch = 0,
                   GameObject* shooter = nullptr) {
        const int32_t slot = AllocateObjectSlot(*world);
        SetObjectSlot(*world, slot, Projectile::clone(Kind(code), static_cast<char>(slot)).release());
        Placement from;
        from.x = Centre(column);
        from.z = Centre(row);
        from.y = -elevation;
        from.heading = heading;
        from.pitch = pitch;
        Shot(slot).launch(from, shooter);
        return slot;
    }

    // A thing of the test's own making under `code`, standing in the cells.
    template <typename Thing, typename... Extra>
    Thing& PlaceThing(char code, std::initializer_list<int32_t> cells, Extra&... extra) {
        ObjectRecord record;
        record.kind = KindDecoration;
        record.code = code;
        record.picture = getSprite("THING");
        auto* thing = new Thing(record, extra...);
        SetObjectSlot(*world, static_cast<uint8_t>(code), thing);
        for (int32_t cell : cells) world->ThingMap[cell] = static_cast<uint8_t>(code);
        return *thing;
    }

    static int32_t Centre(int32_t cell) { return cell * Side + Side / 2; }
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) step();
    }
};

}  // namespace zttest
