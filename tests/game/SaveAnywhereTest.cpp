// Saving anywhere: a level saved at any step and loaded in a new game goes
// on exactly as the saved one did, step for step and to the same end
// state, in the default demos (saved and loaded by the replay) and in the
// walk-throughs (with the quicksave and quickload keys); saved games that
// do not fit are refused and change nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "PlayRoot.h"
#include "game/GameFlow.h"
#include "game/SaveGame.h"
#include "game/SlotFile.h"
#include "game/StatusDisplay.h"
#include "main/headless/DemoRunner.h"
#include "main/headless/PlayTrace.h"
#include "objects/Door.h"
#include "objects/Monster.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/TriggerFloor.h"
#include "world/World.h"

namespace zttest {
namespace {

using ::testing::HasSubstr;

// What is going on in the level, added to every trace line: the save
// points are chosen to cover all of it, and the loaded game must show the
// same.
std::string Situations() {
    const World* world = game.world.get();
    if (world == nullptr) return "";
    std::set<std::string> found;
    for (const GameObject* object : world->ObjectTable) {
        if (object == nullptr) continue;
        if (object->kind == KindProjectile && (object->flags & FlagInFlight)) found.insert("shot-flying");
        if (object->kind == KindDoor) {
            const auto& door = static_cast<const Door&>(*object);
            if (door.frameIndex > 0 && door.frameIndex < door.span) found.insert("door-half-open");
        }
        if (object->kind == KindMonster) {
            const auto& monster = static_cast<const Monster&>(*object);
            if (monster.state == &monster.death && !monster.death.atLastFrame()) found.insert("monster-dying");
        }
        if (object->kind == KindTriggerFloor && static_cast<const TriggerFloor&>(*object).spawnList[0] != '\0')
            found.insert("spawn-pending");
    }
    if (const Player* player = objects.player) {
        const int32_t cell = world->cellAt(player->placement.x, player->placement.z);
        const int16_t floor = world->objectIn(world->FloorCeilingMap, cell)->kind;
        if (floor == KindLiquidFloor) found.insert("under-water");
        if (floor == KindTriggerFloor) found.insert("on-trigger-floor");
    }
    if (status.promptState == PromptWaiting) found.insert("at-prompt");
    std::string text = " situations=";
    for (const std::string& s : found) text += s + ",";
    return text;
}

// The situations and the whole state's hash.
std::string SituationsAndHash() {
    char hash[32];
    std::snprintf(hash, sizeof hash, " state=%016llx", static_cast<unsigned long long>(GameStateHash()));
    return Situations() + hash;
}

long StepOf(const std::string& line) { return TraceField(line, "step"); }

// "" when both are the same, else their first difference.
std::string FirstDifference(const std::vector<std::string>& got, const std::vector<std::string>& expected) {
    for (size_t i = 0; i < got.size() && i < expected.size(); ++i)
        if (got[i] != expected[i]) return "line " + std::to_string(i) + "\n got " + got[i] + "\n was " + expected[i];
    if (got.size() != expected.size()) return std::to_string(got.size()) + " lines, not " + std::to_string(expected.size());
    return "";
}

// The trace lines from the one of `step` on.
std::vector<std::string> From(const std::vector<std::string>& lines, long step) {
    std::vector<std::string> from;
    for (const std::string& line : lines)
        if (StepOf(line) >= step) from.push_back(line);
    return from;
}

class SaveAnywhere : public HeadlessTest {
protected:
    DemoRunResult replay(const PlayRoot& root, int demo, uint32_t saveAt, const std::string& load) {
        DemoRunOptions options;
        options.root = root.path();
        options.video = 0;
        options.demo = demo;
        options.trace = true;
        options.watch = Situations;
        options.saveAt = saveAt;
        options.slot = saveAt > 0 ? "POINT" : "";
        options.load = load;
        return RunDemo(machine(), options);
    }
};

// Each demo saved at steps chosen for what goes on there, then loaded in
// a new game and replayed on from its place in the demo.
TEST_F(SaveAnywhere, TheDemosGoOnFromEverySavePointAsTheyWould) {
    struct Point {
        int demo;
        uint32_t step;
        const char* situation;  // that holds when it is saved ("" for none in particular)
    };
    const Point points[] = {
        {1, 1, ""},
        {1, 113, "door-half-open"},
        {1, 300, ""},
        {1, 461, "door-half-open"},
        {1, 568, "shot-flying"},
        {1, 575, "shot-flying"},
        {1, 680, "monster-dying"},
        {1, 686, "monster-dying"},
        {1, 812, "under-water"},
        {1, 880, "under-water"},
        {2, 2, ""},
        {2, 201, "shot-flying"},
        {2, 250, "shot-flying"},
        {2, 282, "monster-dying"},
        {2, 290, "monster-dying"},
        {2, 500, ""},
        {2, 774, "door-half-open"},
    };
    PlayRoot root("MaxDemo=2\n");
    for (const Point& p : points) {
        SCOPED_TRACE("demo " + std::to_string(p.demo) + " step " + std::to_string(p.step));
        std::filesystem::remove(root.path() + "/SAVE/ZT-POINT.ZTS");
        const DemoRunResult saved = replay(root, p.demo, p.step, "");
        ASSERT_EQ(saved.code, 0) << saved.failure;
        ASSERT_TRUE(root.exists("SAVE/ZT-POINT.ZTS"));
        const std::vector<std::string> after = From(saved.trace, p.step);
        ASSERT_FALSE(after.empty());
        EXPECT_THAT(after.front(), HasSubstr(p.situation));
        const DemoRunResult loaded = replay(root, p.demo, 0, "POINT");
        ASSERT_EQ(loaded.code, 0) << loaded.failure;
        EXPECT_EQ(FirstDifference(From(loaded.trace, p.step + 1), From(saved.trace, p.step + 1)), "");
        EXPECT_EQ(loaded.steps, saved.steps);
        EXPECT_EQ(loaded.hash, saved.hash);
    }
}

// The walk-throughs' key scripts, one line a command.
std::vector<std::string> WalkThroughLines() {
    std::vector<std::string> lines;
    for (int level = 1; level <= 5; ++level) {
        std::istringstream script(ReadFile(std::string(ZT_LEVEL_SOURCES) + "/LEVEL" + std::to_string(level) + ".play"));
        for (std::string line; std::getline(script, line);) lines.push_back(line);
    }
    return lines;
}

// The lines after which a key may be pressed: after a wait, no key held.
std::vector<size_t> Pauses(const std::vector<std::string>& lines) {
    std::vector<size_t> pauses;
    std::set<std::string> held;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::istringstream words(lines[i]);
        std::string command, key;
        words >> command >> key;
        if (command == "down") held.insert(key);
        if (command == "up") held.erase(key);
        if (command == "wait" && held.empty()) pauses.push_back(i + 1);
    }
    return pauses;
}

// The next command at or after line `from`.
std::string NextCommand(const std::vector<std::string>& lines, size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
        if (!lines[i].empty() && lines[i][0] != '#') return lines[i];
    return "";
}

// Where the quicksave key goes: every so many pauses, and every pause
// where a prompt waits for Return (the title's and the menu's two
// excepted: no level is played there).
std::vector<size_t> SavePoints(const std::vector<std::string>& lines, size_t stride) {
    const std::vector<size_t> pauses = Pauses(lines);
    std::vector<size_t> points;
    int returns = 0;
    for (size_t i = 0; i < pauses.size(); ++i) {
        const bool prompt = NextCommand(lines, pauses[i]) == "press Return" && ++returns > 2;
        if (prompt || i % stride == stride / 2) points.push_back(pauses[i]);
    }
    return points;
}

std::string Joined(const std::vector<std::string>& lines, size_t from, size_t to) {
    std::string text;
    for (size_t i = from; i < to && i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
}

// The walk-throughs with the quicksave key pressed between their moves
// every so often; each quicksave then loaded on the title of a new game
// with the quickload key, and the walk-through played on from there for a
// while: the trace lines, with the whole state's hash, are the same.
TEST_F(SaveAnywhere, TheWalkThroughsGoOnFromEveryQuicksaveAsTheyWould) {
    constexpr size_t Stride = 12;       // pauses between two quicksaves
    constexpr size_t WindowLines = 40;  // script lines played on after a load
    std::vector<std::string> lines = WalkThroughLines();
    std::vector<size_t> points = SavePoints(lines, Stride);  // then counted in the lines with the key
    for (size_t n = 0; n < points.size(); ++n) {
        points[n] += n;
        lines.insert(lines.begin() + static_cast<ptrdiff_t>(points[n]), "press F6");
    }
    PlayRoot root("Video=0\nMaxLevel=5\n");
    std::vector<std::string> saves;  // each quicksave's bytes
    std::vector<size_t> firstLines;  // the first trace line after it
    size_t traced = 0;
    const auto watch = [&] {
        const std::string quick = root.exists("SAVE/ZT-QUICK.ZTS") ? root.read("SAVE/ZT-QUICK.ZTS") : "";
        if (!quick.empty() && (saves.empty() || quick != saves.back())) {
            saves.push_back(quick);
            firstLines.push_back(traced);
        }
        ++traced;
        return SituationsAndHash();
    };
    const auto walked = root.play(machine(), Joined(lines, 0, lines.size()), 0, watch);
    ASSERT_EQ(walked.code, 0) << walked.end();
    std::vector<std::string> traceLines = walked.with("step=");
    ASSERT_EQ(saves.size(), points.size()) << walked.end();

    std::set<std::string> covered;
    size_t proven = 0;
    for (size_t n = 0; n < points.size(); ++n) {
        if (firstLines[n] >= traceLines.size()) continue;  // saved after the last step
        ++proven;
        const std::string& first = traceLines[firstLines[n]];
        SCOPED_TRACE("quicksave " + std::to_string(n) + " before " + first.substr(0, 30));
        WriteFile(root.path() + "/SAVE/ZT-QUICK.ZTS", saves[n]);
        const auto loaded = root.play(machine(), "wait 300\npress F9\n" + Joined(lines, points[n] + 1, points[n] + 1 + WindowLines), 0, SituationsAndHash);
        ASSERT_EQ(loaded.code, 0) << loaded.end();
        const std::vector<std::string> after = loaded.with("step=");
        ASSERT_FALSE(after.empty()) << loaded.end();
        ASSERT_LE(firstLines[n] + after.size(), traceLines.size());
        const std::vector<std::string> expected(traceLines.begin() + static_cast<ptrdiff_t>(firstLines[n]),
                                                traceLines.begin() + static_cast<ptrdiff_t>(firstLines[n] + after.size()));
        EXPECT_EQ(FirstDifference(after, expected), "");
        const std::string& before = traceLines[std::max<size_t>(firstLines[n], 1) - 1];  // the last step before the save
        const std::string situations = before.substr(before.find("situations="));
        for (const char* s : {"at-prompt", "door-half-open", "on-trigger-floor", "shot-flying", "spawn-pending"})
            if (situations.find(s) != std::string::npos) covered.insert(s);
    }
    EXPECT_GE(proven, 30u);
    // The demos' points cover monsters dying and the player under water.
    EXPECT_EQ(covered, (std::set<std::string>{"at-prompt", "door-half-open", "on-trigger-floor", "shot-flying", "spawn-pending"}));
}

// Every played level is saved as it starts, in its own slot: the level
// after a level change too, with what it carried over.
TEST_F(SaveAnywhere, EveryPlayedLevelIsAutosavedAsItStarts) {
    PlayRoot root("Video=0\nMaxLevel=2\n");
    const auto autosave = [&] {
        const std::string bytes = root.read("SAVE/ZT-AUTO.ZTS");
        SlotContents slot;
        std::string why;
        EXPECT_TRUE(DecodeSlot(std::vector<uint8_t>(bytes.begin(), bytes.end()), slot, why)) << why;
        return slot;
    };
    ASSERT_EQ(root.play(machine(), std::string(NewGame) + PastAttempt).code, 0);
    SlotContents first = autosave();
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.levelFile, "LEVEL1");
    EXPECT_FALSE(first.title.empty());
    ASSERT_EQ(root.play(machine(), ReadFile(std::string(ZT_LEVEL_SOURCES) + "/LEVEL1.play") + PastAttempt).code, 0);
    SlotContents second = autosave();
    EXPECT_EQ(second.level, 2);
    EXPECT_EQ(second.levelFile, "LEVEL2");
    EXPECT_NE(second.title, first.title);
    // Loaded, it is the level's start with the weapon carried over.
    WriteFile(root.path() + "/SAVE/ZT-QUICK.ZTS", root.read("SAVE/ZT-AUTO.ZTS"));
    const auto loaded = root.play(machine(), std::string("wait 300\npress F9\n") + PastAttempt);
    const std::vector<std::string> steps = loaded.with("step=");
    ASSERT_FALSE(steps.empty()) << loaded.end();
    EXPECT_EQ(TraceField(steps.front(), "level"), 2);
    EXPECT_NE(TraceField(steps.front(), "ammo"), 0);
}

// The save screen (F2) saves the level as it was when it opened into the
// chosen numbered slot, with a picture of the view; Escape leaves it
// saving nothing. The menu's load game lists the slot and loads it.
TEST_F(SaveAnywhere, TheSaveScreenSavesIntoTheChosenSlotAndLoadGameListsIt) {
    PlayRoot root("Video=0\n");
    const std::string walk = std::string(NewGame) + PastAttempt + "hold Up 600\n";
    const auto left = root.play(machine(), walk + "press F2\nwait 200\npress Down\npress Escape\nwait 200\nhold Up 200\n");
    EXPECT_FALSE(root.exists("SAVE/ZT-2.ZTS"));
    EXPECT_FALSE(left.with("step=").empty());

    const auto saved = root.play(machine(), walk + "press F2\nwait 200\npress Down\npress Down\npress Return\nwait 200\n", 0, SituationsAndHash);
    ASSERT_TRUE(root.exists("SAVE/ZT-3.ZTS"));
    const std::string bytes = root.read("SAVE/ZT-3.ZTS");
    SlotContents slot;
    std::string why;
    ASSERT_TRUE(DecodeSlot(std::vector<uint8_t>(bytes.begin(), bytes.end()), slot, why)) << why;
    EXPECT_EQ(slot.levelFile, "LEVEL1");
    EXPECT_EQ(slot.pictureWidth, 80);
    EXPECT_EQ(slot.pictureHeight, 50);
    EXPECT_GT(std::count_if(slot.picture.begin(), slot.picture.end(), [](uint16_t p) { return p != 0; }), 2000)
        << "a picture of the view";
    const std::vector<std::string> closed = saved.with("message=\"Saved in slot 3\"");
    ASSERT_FALSE(closed.empty());

    // Level end, quick, auto, 1, 2, 3: five lines down.
    const auto loaded = root.play(machine(), "wait 300\npress Return\nwait 200\npress Down\npress Return\nwait 200\n"
                                             "press Down\npress Down\npress Down\npress Down\npress Down\npress Return\nwait 300\n");
    const std::vector<std::string> after = loaded.with("step=");
    ASSERT_FALSE(after.empty()) << loaded.end();
    EXPECT_EQ(StepOf(after.front()), StepOf(closed.front())) << "it goes on from the step the screen opened at";
    EXPECT_EQ(TraceField(after.front(), "level"), 1);
}

// A loaded level ends as the saved one would have, down to the level-end
// record it writes: its fields a level end leaves as they were (those of
// empty weapon slots) come from the record the game held when it saved.
TEST_F(SaveAnywhere, ALoadedLevelWritesTheLevelEndRecordTheSavedOneWould) {
    PlayRoot root("Video=0\nMaxLevel=3\nSlotMenu=0\n");
    root.level("LEVEL2", ExitAhead);
    SaveRecord start;
    start.level = 2;
    start.subLevel = 1;
    start.carryOver.health = start.carryOver.maxHealth = 100;
    for (int32_t slot = 0; slot < WeaponSlots; ++slot) start.carryOver.ammo[slot] = start.carryOver.ammoMax[slot] = 7 + slot;
    uint8_t bytes[SaveRecordSize];
    EncodeSaveRecord(start, bytes);
    const std::string record(reinterpret_cast<const char*>(bytes), SaveRecordSize);
    std::filesystem::create_directory(root.path() + "/SAVE");
    WriteFile(root.path() + "/SAVE/ZT.SAV", record);
    const std::string toTheExit = "hold Up 1500\nwait 300\npress Return\nwait 600\n";
    const auto played = root.play(machine(), std::string("wait 300\npress Return\nwait 200\npress Down\npress Return\n") +
                                                 PastAttempt + "press F6\nwait 100\n" + toTheExit);
    ASSERT_FALSE(played.with("level=2 ").empty()) << played.end();
    const std::string ended = root.read("SAVE/ZT.SAV");
    ASSERT_NE(ended, record) << "the level end wrote its record";

    WriteFile(root.path() + "/SAVE/ZT.SAV", std::string(SaveRecordSize, '\0'));
    const auto loaded = root.play(machine(), "wait 300\npress F9\nwait 100\n" + toTheExit);
    ASSERT_FALSE(loaded.with("level=2 ").empty()) << loaded.end();
    EXPECT_EQ(root.read("SAVE/ZT.SAV"), ended);
}

// A recording goes on as it was made: the quickload is refused while it
// records (a recording starts a new game), and the level goes on.
TEST_F(SaveAnywhere, NoQuickloadDuringARecording) {
    PlayRoot root("Video=0\n");
    ASSERT_EQ(root.play(machine(), std::string(NewGame) + PastAttempt + "hold Up 300\npress F6\nwait 100\n").code, 0);
    ASSERT_TRUE(root.exists("SAVE/ZT-QUICK.ZTS"));
    const auto recorded = root.play(machine(), std::string(StartRecording) + "hold Up 300\npress F9\nhold Up 300\n");
    const std::vector<std::string> refused = recorded.with("message=\"No loading in a replay or recording\"");
    ASSERT_FALSE(refused.empty()) << recorded.end();
    const std::vector<std::string> steps = recorded.with("step=");
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(StepOf(steps[i]), StepOf(steps[i - 1]) + 1) << steps[i];
}

// The trace line without what the status line shows.
std::string WithoutMessage(const std::string& line) {
    const size_t from = line.find(" message=\""), to = line.find("\" clones=");
    return from == std::string::npos || to == std::string::npos ? line : line.substr(0, from) + line.substr(to + 1);
}

// The quickload of a file that is no saved game of this level, or of one
// that does not fit its level, changes nothing of the level in play: it
// goes on step for step as after a quickload of no file at all, and the
// status line says why.
TEST_F(SaveAnywhere, AQuickloadThatCannotBeTakenChangesNothing) {
    PlayRoot root("Video=0\n");
    const std::string walk = std::string(NewGame) + PastAttempt + "hold Up 600\npress F6\nhold Left 300\n";
    ASSERT_EQ(root.play(machine(), walk).code, 0);
    const std::string good = root.read("SAVE/ZT-QUICK.ZTS");
    SlotContents slot;
    std::string why;
    ASSERT_TRUE(DecodeSlot(std::vector<uint8_t>(good.begin(), good.end()), slot, why)) << why;

    const auto sealed = [](SlotContents changed) {
        const std::vector<uint8_t> bytes = EncodeSlot(changed);
        return std::string(bytes.begin(), bytes.end());
    };
    SlotContents elsewhere = slot, unfitting = slot;
    elsewhere.levelFile = "LEVEL9";
    unfitting.state[0] = 1;  // the table's first entry, empty in the level, said to hold its object
    std::string damaged = good, otherVersion = good;
    damaged[damaged.size() / 2] ^= 0x10;
    otherVersion[6] = 9;
    struct Case {
        const char* what;
        std::string file;  // none: no quicksave
        const char* message;
    };
    const Case cases[] = {
        {"no quicksave", "", "Not loaded: no saved game"},
        {"damaged", damaged, "Not loaded: damaged or cut"},
        {"another version", otherVersion, "Not loaded: made by another version"},
        {"a level that is not there", sealed(elsewhere), "Not loaded: its level is not there"},
        {"a state that does not fit", sealed(unfitting), "Not loaded: the saved game does not fit"},
    };
    const std::string script = std::string(NewGame) + PastAttempt + "hold Up 400\npress F9\nhold Right 400\nhold Up 300\n";
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(root.path() + "/SAVE/ZT-QUICK.ZTS");
        if (!std::string(c.file).empty()) WriteFile(root.path() + "/SAVE/ZT-QUICK.ZTS", c.file);
        // On the title the refused file leaves the title as it was, or (a
        // state found not to fit as it is set) leads to the menu.
        const auto onTitle = root.play(machine(), "wait 300\npress F9\nwait 300\n");
        EXPECT_THAT(onTitle.end(), HasSubstr(c.message == std::string("Not loaded: the saved game does not fit") ? "end scene=menu" : "end scene=title"));
        const auto played = root.play(machine(), script, 0, SituationsAndHash);
        ASSERT_EQ(played.code, 0) << played.end();
        EXPECT_FALSE(played.with(std::string("message=\"") + c.message).empty());
        std::vector<std::string> lines;
        for (const std::string& line : played.with("step=")) lines.push_back(WithoutMessage(line));
        if (expected.empty()) expected = lines;
        EXPECT_EQ(FirstDifference(lines, expected), "");
    }
}

}  // namespace
}  // namespace zttest
