#pragma once
// Shared by the door, item and trigger floor tests: the player's corridor
// with a door or an item ahead, a shot kind the player fires, and a door
// sound that counts its loops.

#include <string>

#include "objects/Door.h"
#include "objects/PlayerTestLevel.h"
#include "objects/Projectile.h"
#include "shell/Commands.h"

namespace zttest {

// A counting sound that also counts how often it was looped.
class LoopingSound : public CountingSound {
public:
    void playLooped() override { ++loops; }
    int loops = 0;
};

// Doors with flags 0 and map mark 5: "D" stays open, "A" closes 3 s after
// it opened, "X" opens only to a shot, "Y" needs the yellow key. A mine
// "x" takes 50 health; the shot "1" flies 300 a step.
inline std::string DoorRecords() {
    return "Sprite=THING 0\n"
           "D 7 0 1 0 5 0 0 0\n"
           "A 7 0 1 0 5 0 1 3000\n"
           "X 7 0 1 0 5 0 10 0\n"
           "Y 7 0 1 0 5 1 0 0\n"
           "x 3 24 1 0 0 0 -50 Mine\n"
           "Flic=STEP\n"
           "1 8 24 1 0 0 300 0 STEP 10 KSTE2\n";
}

class DoorTest : public PlayerTest {
protected:
    // The corridor with the thing `ahead` in front of the player, standing
    // on `floorAhead`, and a wall behind it; `extra` records follow the
    // doors.
    Player& Facing(char ahead, char floorAhead = '.', const std::string& extra = "") {
        return Start({"WWW", std::string("W") + ahead + "W", "WMW", "W W"},
                     {"...", std::string(".") + floorAhead + ".", "...", "..."}, DoorRecords() + extra);
    }
    Door& DoorOf(char code) { return *static_cast<Door*>(world->ObjectTable[static_cast<uint8_t>(code)]); }
    static LoopingSound& Listen(Door& door) {
        auto looping = std::make_unique<LoopingSound>();
        LoopingSound& made = *looping;
        door.sound = std::move(looping);
        return made;
    }
    // The use bit handed to the door by `user`; what is left of it.
    static CommandWord Use(Door& door, GameObject* user) {
        CommandWord commands = cmd::Use;
        door.interact(commands, user);
        return commands;
    }
    // The player fires a shot straight ahead at `elevation`; the shot.
    Projectile& Fire(int32_t elevation) {
        Player& player = *objects.player;
        player.launchOffset = static_cast<int16_t>(player.placement.y + elevation);
        player.fireAt('1', player.placement.heading);
        return *static_cast<Projectile*>(world->ObjectTable[0]);
    }
    // Steps until the shot hits something, at most `limit` steps; whether
    // it did.
    static bool HitsWithin(const Projectile& shot, int limit) {
        for (int i = 0; i < limit && shot.exploding == 0; ++i) step();
        return shot.exploding != 0;
    }
};

}  // namespace zttest
