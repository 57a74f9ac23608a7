#pragma once
// Shared by the player and weapon tests: a small level around the player
// built from text, a library with a four-frame weapon sequence, a status
// display that records what the player reports, a screen that records
// what is drawn on it, and sounds and objects that count what they are
// asked to do.

#include <memory>
#include <string>
#include <vector>

#include "game/StatusDisplay.h"
#include "graphics/Bitmap.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/Weapon.h"
#include "render/RenderState.h"
#include "world/WorldTest.h"

namespace zttest {

// A sound that counts what it is asked to do.
class CountingSound : public Sound {
public:
    void playOnce() override { ++plays; }
    void stop() override { ++stops; }
    int plays = 0;
    int stops = 0;
};

// A thing that remembers the commands it was handed and by whom.
class UsedThing : public GameObject {
public:
    using GameObject::GameObject;
    void interact(CommandWord& commands, GameObject* source) override {
        received.push_back(commands);
        lastSource = source;
    }
    std::vector<CommandWord> received;
    GameObject* lastSource = nullptr;
};

// A screen that records the sprites drawn on it.
class RecordingScreen : public Bitmap {
public:
    struct Drawn {
        int32_t x, y;
        Sprite* sprite;
        int32_t width, height;
    };
    void drawSprite(int32_t x, int32_t y, Sprite* sprite, int32_t width, int32_t height) override {
        drawn.push_back(Drawn{x, y, sprite, width, height});
    }
    std::vector<Drawn> drawn;
};

// Frame i of the weapon lasts one step, is 64 x 40 and is offset by (i, -i).
inline Bytes WeaponSequence(int frames) {
    std::vector<StoredFrame> stored;
    for (int i = 0; i < frames; ++i)
        stored.push_back(StoredFrame{20, static_cast<int16_t>(i), static_cast<int16_t>(-i),
                                     Picture(64, 40, static_cast<uint16_t>(i + 1))});
    return StoredFlicBytes(0, static_cast<int16_t>(frames), stored);
}

inline Bytes PlayerLibraryBytes() {
    return LibraryFileBytes({
        {"WALL", Picture(64, 64, 0x1111)},
        {"FLOOR", Picture(32, 32, 0x2222)},
        {"CEIL", Picture(32, 32, 0x3333)},
        {"THING", Picture(20, 30, 0x5555)},
        {"\xCA\xCF\xCE\xD2\xCE\xCB\xCE\xCA" "3", Picture(16, 16, 0x6666)},  // the built-in blank cell's
        {"\xCA\xCF\xCE\xCB" "3", Picture(16, 16, 0x7777)},                  // ceiling and floor
        {"KSTE2", Sequence(2)},
        {"STEP", Sequence(2)},
        {"GUN", WeaponSequence(4)},
        {"PAL", Bytes(768, 0x40)},
        {"LIGHT", Bytes(static_cast<size_t>(LightResourceBytes), 7)},
    });
}

constexpr int LevelSide = 1024;

// Records: the player (speed 100, heading 0, health and its maximum 100),
// a health item, a weapon for slot 1 (fire frame 2, 20 rounds) and for
// slot 3 (fire frame 5), ammunition for slot 1, a liquid taking 10
// health a step, a floor 400 below the others.
inline std::string PlayerRecords() {
    return "Sprite=THING 0\n"
           "M 1 24 1 300 0 100 0 10 100 0 100 0 0 0 0 0 0 0 0 s1 s2 0 0 0\n"
           "i 3 24 1 0 0 0 25 First aid\n"
           "a 3 24 1 0 0 61 5 Bullets\n"
           "Flic=GUN\n"
           "g 10 24 1 0 0 1 2 51 20 A gun\n"
           "r 10 24 1 0 0 3 5 53 8 A rifle\n"
           "Sprite=FLOOR 0\n"
           "l 12 16 1 0 0 1000 CEIL FLOOR STEP STEP 0 -240\n"
           "d 0 16 1 -400 0 1400 CEIL FLOOR STEP STEP\n";
}

class PlayerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        library.reset();
        const Bytes bytes = PlayerLibraryBytes();
        WriteFile(folder.path() / "Zt-1.dat", std::string(bytes.begin(), bytes.end()));
        library = std::make_unique<ResourceLibrary>(folder.folder() + "Zt-1.dat");
        objects.exitReached = 0;
        status.reset();
        render.look.setUp(480);
    }
    void TearDown() override {
        display.reset();
        objects.exitReached = 0;
        WorldTest::TearDown();
    }

    // Sets up a level of the player's records and `extra` ones with the
    // maps given top row first; the player looks toward the top row.
    Player& Start(const std::vector<std::string>& things, const std::vector<std::string>& floors,
                  const std::string& extra = "") {
        std::string text = LevelHead(static_cast<int>(things[0].size()), static_cast<int>(things.size()), LevelSide) +
                           PlayerRecords() + extra + "[TMap]\n";
        for (const std::string& row : things) text += row + "\n";
        text += "[FCMap]\n";
        for (const std::string& row : floors) text += row + "\n";
        EXPECT_EQ(SetUpText(text), "");
        EXPECT_NE(objects.player, nullptr);
        return *objects.player;
    }
    // The usual level: a corridor, the player in column 1, row 1 on the
    // floor `floor`, looking at the cell ahead (row 2); `extra` records.
    Player& StartInCorridor(char ahead = ' ', char floor = '.', const std::string& extra = "") {
        return Start({"W W", std::string("W") + ahead + "W", "WMW", "W W"},
                     {"...", "...", std::string(".") + floor + ".", "..."}, extra);
    }

    Item& ItemOf(char code) { return *static_cast<Item*>(world->ObjectTable[static_cast<uint8_t>(code)]); }
    Weapon& WeaponOf(char code) { return *static_cast<Weapon*>(world->ObjectTable[static_cast<uint8_t>(code)]); }
    int32_t Cell(int column, int row) const { return world->cellOf(column, row); }
    int32_t PlayerCell(const Player& player) const { return world->cellAt(player.placement.x, player.placement.z); }
    // Centre of a cell.
    static int32_t Centre(int n) { return n * LevelSide + LevelSide / 2; }

    // Gives the object a counting sound and answers it.
    static CountingSound& CountSounds(std::unique_ptr<Sound>& sound) {
        auto counting = std::make_unique<CountingSound>();
        CountingSound& made = *counting;
        sound = std::move(counting);
        return made;
    }
    // Puts a thing that remembers its uses into the thing map.
    UsedThing& PlaceUsedThing(int column, int row, char code = 'u') {
        ObjectRecord record;
        record.code = code;
        auto* thing = new UsedThing(record);
        world->ObjectTable[static_cast<uint8_t>(code)] = thing;
        world->ThingMap[Cell(column, row)] = static_cast<uint8_t>(code);
        return *thing;
    }
    // A status display over a recording screen, to see what is reported.
    TStatusDisplay& ShowStatus() {
        display = std::make_unique<Display>();
        return *display->status;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }

    struct Display {
        RecordingScreen screen;
        std::unique_ptr<TStatusDisplay> status = std::make_unique<TStatusDisplay>();
    };
    std::unique_ptr<Display> display;
};

}  // namespace zttest
