// The game flow's rules case by case: the pacing of the logic steps, the
// view size, looking up and down and back to level, the main menu and the
// save slot.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PlayRoot.h"
#include "ScreenFixture.h"
#include "game/FramePacing.h"
#include "game/GameFlow.h"
#include "game/Menu.h"
#include "game/SaveGame.h"
#include "platform/Keys.h"
#include "render/RenderState.h"
#include "shell/Commands.h"
#include "shell/Input.h"
#include "shell/Stopwatch.h"
#include "startup/Config.h"
#include "support/FolderEntry.h"

namespace zttest {
namespace {

// 55 ms per tick. A clock of 1000 ms lies in tick 18 (990 to 1044), so the next tick starts at 19
// × 55 = 1045, which the pacing test expects.
constexpr uint32_t TickMs = 55;

// ---------------------------------------------------------------- pacing

struct PacedCall {
    uint32_t skip;  // the counter after the call: the frame is drawn at 0
    bool waited;    // the call waited for the next tick
};

// frameTicks is how many ticks late the frame before ends. calls lists, in order, what each
// following PaceFrame must leave in the skip counter and whether it must wait.
struct PacingCase {
    const char* name;
    uint32_t frameTicks;  // how long the frame before the calls took
    std::vector<PacedCall> calls;
};

class FramePacing : public HeadlessTest {};

TEST_F(FramePacing, SkipsDrawingAtMostTwoFramesWhenBehind) {
    // One tick late does not wait but draws, and the next call waits again. Two ticks late skip
    // one draw, counting 1 and then 0. Three or more ticks late skip two at most: five ticks gives
    // the same 2, 1, 0 as three. Only a call with the counter already at 0 and no tick missed
    // waits.
    const PacingCase cases[] = {
        {"fast machine", 0, {{0, true}, {0, true}, {0, true}}},
        {"one tick", 1, {{0, false}, {0, true}}},
        {"two ticks", 2, {{1, false}, {0, false}, {0, true}}},
        {"three ticks", 3, {{2, false}, {1, false}, {0, false}, {0, true}}},
        {"five ticks", 5, {{2, false}, {1, false}, {0, false}, {0, true}}},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        machine().setClock(1000);  // within a tick
        // lastTick and the counter are reset for each case so that no case inherits the previous
        // one's lateness.
        game.lastTick = TickClock();
        game.skipCounter = 0;
        // Waiting to the end of tick 18 puts the clock at exactly 1045 before the lateness is
        // added.
        PaceFrame();  // the frame before: waits for the tick's end
        ASSERT_EQ(machine().timeMs(), 1045u);
        machine().advance(c.frameTicks * TickMs);
        for (size_t i = 0; i < c.calls.size(); ++i) {
            SCOPED_TRACE(i);
            const uint32_t before = machine().timeMs();
            PaceFrame();
            EXPECT_EQ(game.skipCounter, c.calls[i].skip);
            EXPECT_EQ(machine().timeMs() != before, c.calls[i].waited);
            // A wait ends on the first millisecond of the next tick.
            if (c.calls[i].waited) {
                EXPECT_EQ(machine().timeMs(), TickClock() * TickMs);
            }
            // Whether it waits or not, every call leaves lastTick on the current tick.
            EXPECT_EQ(game.lastTick, TickClock());
        }
    }
}

// ------------------------------------------------------------- view size

class ViewSize : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A 320 × 200 screen makes (160, 100) its centre, the pixel used to see whether a size
        // change cleared the screen.
        OpenScreen(320, 200);
    }
};

// A stored size below 8 is kept until the first change; only sizes no view
// can have are bounded.
TEST_F(ViewSize, ALevelStartTakesTheSettingWithinOneToThirtyTwo) {
    struct Case {
        int16_t setting;
        int16_t live;
    };
    // The live size is the setting held to 1..32: 40 and 33 give 32, while 0 and -5 give 1. Values
    // below 8, such as 6, pass through unchanged.
    for (const Case c : {Case{40, 32}, Case{33, 32}, Case{32, 32}, Case{17, 17}, Case{8, 8}, Case{7, 7}, Case{6, 6},
                         Case{1, 1}, Case{0, 1}, Case{-5, 1}}) {
        config.viewSize = c.setting;
        SetStoredViewSize(config.viewSize);
        EXPECT_EQ(render.viewRecord.viewSize, c.live) << c.setting;
        EXPECT_EQ(config.viewSize, c.setting) << "the setting keeps its value until the first change";
    }
}

TEST_F(ViewSize, BiggerAndSmallerStepTheSizeClearTheScreenAndKeepTheSettingInStep) {
    struct Case {
        const char* name;
        int16_t live;
        int16_t setting;
        uint32_t word;
        int16_t liveAfter;
        int16_t settingAfter;
    };
    // A change first brings the live size into 8..32 and steps it. The setting then follows the
    // live size: a setting of 40 becomes 32 and 2 becomes 8. With both bits set, Bigger applies
    // first, so 32 stays 32 and Smaller then gives 31. Words without either bit leave both values
    // untouched.
    const Case cases[] = {
        {"bigger from below the smallest", 6, 6, cmd::Bigger, 8, 8},
        {"bigger", 20, 20, cmd::Bigger, 21, 21},
        {"bigger at the whole screen", 32, 32, cmd::Bigger, 32, 32},
        {"bigger after a setting of 40", 32, 40, cmd::Bigger, 32, 32},
        {"smaller", 20, 20, cmd::Smaller, 19, 19},
        {"smaller at the smallest", 8, 8, cmd::Smaller, 8, 8},
        {"smaller after a setting of 2", 8, 2, cmd::Smaller, 8, 8},
        {"both: bigger first", 32, 32, cmd::Bigger | cmd::Smaller, 31, 31},
        {"neither", 20, 25, cmd::Forward | cmd::Fire | cmd::Exit, 20, 25},
    };
    // The screen is painted with this value before each change. Only a word with Bigger or Smaller
    // clears it to 0, even at a limit where the size stays the same, such as Bigger at 32.
    constexpr uint16_t Paint = 0x1234;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        render.viewRecord.viewSize = c.live;
        config.viewSize = c.setting;
        DisplayClear(Paint);
        ChangeViewSize(c.word);
        EXPECT_EQ(render.viewRecord.viewSize, c.liveAfter);
        EXPECT_EQ(config.viewSize, c.settingAfter);
        const bool changed = (c.word & (cmd::Bigger | cmd::Smaller)) != 0;
        EXPECT_EQ(machine().pixel(160, 100), changed ? 0 : Paint);
    }
}

// ------------------------------------------------------------------ look

class Look : public HeadlessTest {};

TEST_F(Look, LookByMovesTheHorizonAndTiltsWithinTheirLimits) {
    struct Case {
        int32_t screenHeight;  // 200: step 5, limit 66; 480: step 12, limit 160
        int16_t horizon, pitch;
        int32_t amount;
        int16_t horizonAfter, pitchAfter;
    };
    const Case cases[] = {
        {200, 0, 0, 5, 5, 5},          {200, 0, 0, -5, -5, -5},      {200, 0, 0, 12, 12, 12},
        {200, 0, 0, 0, 0, 0},          {200, 64, 64, 5, 66, 66},     {200, -64, -64, -5, -66, -66},
        {200, 66, 66, 5, 66, 66},      {200, -60, 30, 30, -30, 60},  {480, 0, 0, 12, 12, 5},
        {480, 0, 0, -12, -12, -5},     {480, 0, 0, 7, 7, 2},         {480, 0, 0, -7, -7, -2},
        {480, 0, 0, 30, 30, 12},       {480, 150, 0, 12, 160, 5},    {480, -155, 0, -12, -160, -5},
        {480, 0, 64, 24, 24, 66},      {480, 0, -10, -100, -100, -51},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenHeight << " lines, horizon " << c.horizon << ", pitch "
                                        << c.pitch << ", by " << c.amount);
        // setUp is called on each case so that the step and limits belong to that case's screen
        // height.
        render.look.setUp(c.screenHeight);
        render.look.horizonShift = c.horizon;
        render.look.pitch = c.pitch;
        LookBy(c.amount);
        EXPECT_EQ(render.look.horizonShift, c.horizonAfter);
        EXPECT_EQ(render.look.pitch, c.pitchAfter);
    }
}

class LookInPlay : public HeadlessTest {};

// The horizons of the played frames after the last one at `peak`: the
// first frame that sees Home keeps the horizon it found, the next ones
// move it.
std::vector<long> HorizonsFrom(const PlayRoot::Result& result, long peak) {
    // Collects the horizon of every traced frame. The reverse search finds the last frame at the
    // peak, and base() points one past it, so the result starts with the first frame after the
    // peak. Without a peak the result is empty.
    std::vector<long> horizons;
    for (const std::string& line : result.with(" horizon=")) horizons.push_back(TraceField(line, "horizon"));
    const auto last = std::find(horizons.rbegin(), horizons.rend(), peak);
    if (last == horizons.rend()) return {};
    return std::vector<long>(last.base(), horizons.end());
}

TEST_F(LookInPlay, HomeBringsTheHorizonBackOneLookStepAFrame) {
    struct Case {
        const char* look;     // the key held first
        uint32_t ms;          // for this long
        long horizon;         // where it took the horizon (320 x 200: step 5, limit 66)
        long pitch;
        size_t centringFrames;
    };
    const Case cases[] = {
        {"PageUp", 550, 50, 50, 10},
        {"PageUp", 1500, 66, 66, 14},
        {"PageDown", 1500, -66, -66, 14},
    };
    PlayRoot root;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.look << " " << c.ms);
        const auto result = root.play(machine(), "wait 300\npress Return\nwait 300\npress Return\n"
                                                 "wait 600\npress Return\nwait 100\nhold " +
                                                     std::string(c.look) + " " + std::to_string(c.ms) +
                                                     "\nwait 200\nhold Home 1500\nwait 200\n");
        ASSERT_EQ(result.code, 0) << result.end();
        const auto peak = result.with("horizon=" + std::to_string(c.horizon));
        ASSERT_FALSE(peak.empty());
        EXPECT_EQ(TraceField(peak.back(), "pitch"), c.pitch);
        const std::vector<long> horizons = HorizonsFrom(result, c.horizon);
        const auto level = std::find(horizons.begin(), horizons.end(), 0);
        ASSERT_NE(level, horizons.end());
        // The index of the first 0 plus one counts the frames of the return, including the one
        // that reaches level.
        ASSERT_EQ(static_cast<size_t>(level - horizons.begin()) + 1, c.centringFrames);
        for (size_t i = 0; i + 1 < c.centringFrames; ++i)
            EXPECT_EQ(horizons[i], c.horizon - (c.horizon > 0 ? 5 : -5) * static_cast<long>(i + 1)) << i;
        EXPECT_TRUE(std::all_of(level, horizons.end(), [](long h) { return h == 0; })) << "stays level";
        EXPECT_EQ(TraceField(result.with(" horizon=").back(), "pitch"), 0) << "the tilt goes with it";
    }
}

// ------------------------------------------------------------------ menu

class MainMenu : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        OpenScreen(640, 480);
        OpenLibrary();
        // The menu is built from the library's MENU_SP picture and MenuItems items before each
        // test, on a 640 × 480 screen.
        MenuSetUp("MENU_SP", MenuItems);
    }

    // The column the cursor is drawn in, one pixel per row and column,
    // after a fresh draw.
    std::vector<uint16_t> CursorColumn() {
        // The screen is cleared before drawing so that only what MenuDraw puts in the cursor
        // column is read. Pixels are stored row by row, y × cursorWidth + x.
        DisplayClear(0);
        MenuDraw();
        std::vector<uint16_t> column;
        for (int y = 0; y < 480; ++y)
            for (int x = menu.cursorX; x < menu.cursorX + menu.cursorWidth; ++x) column.push_back(machine().pixel(x, y));
        return column;
    }
};

TEST_F(MainMenu, PlacesThePictureAndTheCursorForA640By480Screen) {
    EXPECT_EQ(menu.x, 190);
    EXPECT_EQ(menu.y, 110);
    EXPECT_EQ(menu.cursorX, 140);
    EXPECT_EQ(menu.firstCursorY, 100);
    ASSERT_GT(menu.cursorWidth, 0);
    ASSERT_LE(menu.cursorX + menu.cursorWidth, menu.x) << "the cursor column is left of the picture";
    // Rows are 54 lines apart. A cursor shorter than that cannot reach into the next item's row.
    ASSERT_LT(menu.cursorHeight, 54);
    DisplayClear(0);
    MenuDraw();
    EXPECT_GT(Lit(menu.x, menu.y, menu.x + menu.width, menu.y + menu.height), 0);
    EXPECT_EQ(Lit(menu.x, 0, 640, menu.y), 0) << "nothing of the picture above its corner";
    EXPECT_EQ(Lit(menu.cursorX + menu.cursorWidth, 0, menu.x, 480), 0) << "nothing between cursor and picture";
    EXPECT_EQ(Lit(0, 0, menu.cursorX, 480), 0) << "nothing left of the cursor";
}

TEST_F(MainMenu, TheCursorIsDrawnBesideTheSelectedItemOnlyWithRows54Apart) {
    const std::vector<uint16_t> first = CursorColumn();
    const int width = menu.cursorWidth;
    for (int y = 0; y < 480; ++y) {
        // The first item's cursor occupies rows 100 to 100 + cursorHeight (firstCursorY). Every
        // other row of the column must be dark.
        if (y >= 100 && y < 100 + menu.cursorHeight) continue;  // the first item's row
        for (int x = 0; x < width; ++x) ASSERT_EQ(first[static_cast<size_t>(y * width + x)], 0) << x << "," << y;
    }
    ASSERT_GT(std::count_if(first.begin(), first.end(), [](uint16_t p) { return p != 0; }), 0);
    for (int item = 1; item < MenuItems; ++item) {
        menu.selection = item;
        const std::vector<uint16_t> moved = CursorColumn();
        for (int y = 0; y < 480; ++y) {
            // Item k's cursor must be the first item's cursor moved down 54 × k rows, with nothing
            // above it. For item 2, row 208 must hold what row 100 held.
            const int from = y - 54 * item;
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(moved[static_cast<size_t>(y * width + x)],
                          from >= 0 ? first[static_cast<size_t>(from * width + x)] : 0)
                    << "item " << item << " at " << x << "," << y;
        }
    }
}

TEST_F(MainMenu, ArrowsMoveAndWrapEnterAndCtrlChooseEscapeLeaves) {
    struct Case {
        const char* name;
        int32_t selection;
        std::vector<int> keys;
        int32_t selectionAfter;
        int32_t choice;
    };
    // The six items wrap: Up on item 0 gives 5, and Left and Right act as Up and Down. A choice is
    // the selection plus one, so Enter on item 3 gives 4, and 0 means nothing was chosen. When
    // Down and Enter come together, the move happens first, so item 5 wraps to 0 and chooses 1.
    // Enter outranks Escape.
    const Case cases[] = {
        {"nothing", 2, {}, 2, 0},
        {"Up at the first item", 0, {vk::Up}, 5, 0},
        {"Down at the sixth item", 5, {vk::Down}, 0, 0},
        {"Up", 3, {vk::Up}, 2, 0},
        {"Down", 3, {vk::Down}, 4, 0},
        {"Left at the first item", 0, {vk::Left}, 5, 0},
        {"Right at the sixth item", 5, {vk::Right}, 0, 0},
        {"Up and Down: up wins", 3, {vk::Up, vk::Down}, 2, 0},
        {"Enter", 3, {vk::Return}, 3, 4},
        {"Ctrl", 0, {vk::Control}, 0, 1},
        {"Down with Enter: moves, then chooses", 5, {vk::Down, vk::Return}, 0, 1},
        {"Escape", 4, {vk::Escape}, 4, MenuEscape},
        {"Enter wins over Escape", 1, {vk::Return, vk::Escape}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu.selection = c.selection;
        EXPECT_EQ(WhilePressed(c.keys, MenuChoice), c.choice);
        EXPECT_EQ(menu.selection, c.selectionAfter);
    }
}

// Enter, Escape and the arrows do in the menu what they always do there,
// whatever command a [Keys] line gives them; other keys keep their commands.
TEST_F(MainMenu, NoBindingTakesEnterEscapeOrTheArrowsFromTheMenu) {
    struct Case {
        const char* name;
        Bound command;
        std::vector<int> bound;  // the command's keys
        int key;
        int32_t selection;
        int32_t selectionAfter;
        int32_t choice;
    };
    // Binding Return, Escape or an arrow to any command leaves the menu meaning of that key
    // unchanged. A key bound to a command keeps working, as when W bound to Forward moves up like
    // Up and Space bound to Fire chooses 4 + 1 = 5.
    const Case cases[] = {
        {"Forward=Return", Bound::Forward, {vk::Return}, vk::Return, 0, 0, 1},
        {"Back=Return", Bound::Back, {vk::Return}, vk::Return, 5, 5, 6},
        {"Exit=Return", Bound::Exit, {vk::Return}, vk::Return, 2, 2, 3},
        {"Fire=Escape", Bound::Fire, {vk::Escape}, vk::Escape, 2, 2, MenuEscape},
        {"Forward=Escape", Bound::Forward, {vk::Escape}, vk::Escape, 0, 0, MenuEscape},
        {"Fire=Down", Bound::Fire, {vk::Down}, vk::Down, 2, 3, 0},
        {"Use=Up", Bound::Use, {vk::Up}, vk::Up, 2, 1, 0},
        {"Back=Up", Bound::Back, {vk::Up}, vk::Up, 2, 1, 0},
        {"Exit=Left", Bound::Exit, {vk::Left}, vk::Left, 2, 1, 0},
        {"Forward=W: Up still moves up", Bound::Forward, {'W'}, vk::Up, 2, 1, 0},
        {"Forward=W: so does W", Bound::Forward, {'W'}, 'W', 2, 1, 0},
        {"Fire=Space chooses", Bound::Fire, {vk::Space}, vk::Space, 4, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The default bindings are restored before each case so that one case's binding does not
        // carry into the next.
        input.bindings = DefaultBindings();
        input.bindings[c.command] = c.bound;
        menu.selection = c.selection;
        EXPECT_EQ(WhilePressed({c.key}, MenuChoice), c.choice);
        EXPECT_EQ(menu.selection, c.selectionAfter);
    }
}

TEST_F(MainMenu, HoldingDownForASecondMovesOneItem) {
    machine().press(vk::Down);
    Deliver();
    const uint32_t start = machine().timeMs();
    // The idle callback releases Down once a second has passed on the machine's clock.
    machine().setIdle([start](platform::HeadlessPlatform& m) {
        if (m.timeMs() - start >= 1000) m.release(vk::Down);
    });
    int choices = 0;
    // MenuChoice is polled every 16 ms for 1200 ms and must never choose anything. The selection
    // must still end at item 1, so holding the key does not repeat the move.
    for (; machine().timeMs() - start < 1200; machine().advance(16), ++choices) EXPECT_EQ(MenuChoice(), 0);
    EXPECT_GT(choices, 1);
    EXPECT_EQ(menu.selection, 1);
}

// ------------------------------------------------------------- save slot

// Little-endian signed 32-bit at `at`.
int32_t Field(const std::array<uint8_t, SaveRecordSize>& bytes, int at) {
    // The bytes are joined as unsigned values and then cast, so FE FF FF FF reads as -2 and 04 03
    // 02 01 as 0x01020304.
    return static_cast<int32_t>(uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
                                uint32_t{bytes[at + 3]} << 24);
}

std::array<uint8_t, SaveRecordSize> Encoded(const SaveRecord& record) {
    // The zero fill leaves no stray bytes in any part that EncodeSaveRecord does not write.
    std::array<uint8_t, SaveRecordSize> bytes{};
    EncodeSaveRecord(record, bytes.data());
    return bytes;
}

// Every field different, from `base` on.
SaveRecord Numbered(int32_t base) {
    // Values are assigned per weapon slot, while the file groups them by field. Distinct values
    // are all the tests need, so any misplaced field shows up as a different record.
    SaveRecord record;
    int32_t next = base;
    record.level = next++;
    record.subLevel = next++;
    record.carryOver.health = next++;
    record.carryOver.maxHealth = next++;
    for (int slot = 0; slot < WeaponSlots; ++slot) {
        record.carryOver.held[slot] = next++;
        record.carryOver.ammoMax[slot] = next++;
        record.carryOver.ammo[slot] = next++;
    }
    record.carryOver.currentSlot = next;
    return record;
}

class SaveSlot : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The save and the DATA folder live in the test's temporary folder. Only LEVEL1, LEVEL3,
        // LEVEL3-1 and LEVEL7 exist for LoadGame to check against.
        config.savePrefix = dir.folder() + "ZT";
        config.baseFolder = dir.folder();
        config.quality = 0;  // the levels' plain files
        std::filesystem::create_directory(dir.path() / "DATA");
        for (const char* level : {"LEVEL1.lv", "LEVEL3.lv", "LEVEL3-1.lv", "LEVEL7.lv"})
            WriteFile(dir.path() / "DATA" / level, "[Level]\n");
    }
    // The save prefix plus ".SAV": the single file the save slot reads and writes.
    std::string SaveFile() const { return (dir.path() / "ZT.SAV").string(); }

    TempDir dir;
};

TEST_F(SaveSlot, TheRecordIs140LittleEndianBytesInFileOrder) {
    SaveRecord record;
    record.level = 0x01020304;
    record.subLevel = -2;
    record.carryOver.health = 100;
    record.carryOver.maxHealth = 150;
    for (int slot = 0; slot < WeaponSlots; ++slot) {
        record.carryOver.held[slot] = slot % 2;
        record.carryOver.ammoMax[slot] = 200 + slot;
        record.carryOver.ammo[slot] = -1000 - slot;
    }
    record.carryOver.currentSlot = 9;
    const auto bytes = Encoded(record);
    EXPECT_EQ((std::array<uint8_t, 4>{bytes[0], bytes[1], bytes[2], bytes[3]}), (std::array<uint8_t, 4>{4, 3, 2, 1}));
    struct Case {
        int offset;
        int32_t value;
    };
    // The layout is level at 0, sub-level at 4, health at 8 and max health at 12. Then come ten
    // held values from 16 to 52, ten ammo maxima from 56 to 92 and ten ammo counts from 96 to 132,
    // with the current slot at 136. For example, ammo[1] is -1001 at 100.
    const Case cases[] = {
        {0, 0x01020304}, {4, -2},      {8, 100},     {12, 150},    {16, 0},     {20, 1},
        {52, 1},         {56, 200},    {60, 201},    {92, 209},    {96, -1000}, {100, -1001},
        {132, -1009},    {136, 9},
    };
    for (const Case& c : cases) EXPECT_EQ(Field(bytes, c.offset), c.value) << "at " << c.offset;

    SaveRecord back;
    DecodeSaveRecord(bytes.data(), back);
    // Decoding and encoding again must give back the same 140 bytes.
    EXPECT_EQ(Encoded(back), bytes);
}

// A file cut short or naming a level below 1 is no save: loading it
// changes nothing, so the menu's load game does nothing.
TEST_F(SaveSlot, AFileThatIsNoSaveIsNotLoaded) {
    struct Case {
        size_t size;
        int32_t level;
        int loaded;
    };
    // Files shorter than 140 bytes and levels of 0 or below are refused. A 141-byte file still
    // loads, so bytes past the record are not checked.
    const Case cases[] = {{0, 7, 0}, {10, 7, 0}, {139, 7, 0}, {140, 0, 0}, {140, -3, 0}, {140, 1, 1}, {141, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, level " + std::to_string(c.level));
        SaveRecord saved = Numbered(7);
        saved.level = c.level;
        auto file = Encoded(saved);
        std::string bytes(file.begin(), file.end());
        // The resize either cuts the encoded record short or pads it with 'x' past its end.
        bytes.resize(c.size, 'x');
        WriteFile(SaveFile(), bytes);
        // Sentinel values in the record and in the level numbers show a refused load as one that
        // left all of them unchanged.
        saveRecord = Numbered(1000);
        game.levelNumber = 4;
        game.subLevelNumber = 1;
        EXPECT_EQ(LoadGame(), c.loaded);
        EXPECT_EQ(game.levelNumber, c.loaded ? c.level : 4);
        EXPECT_EQ(Encoded(saveRecord), Encoded(c.loaded ? saved : Numbered(1000)));
    }
}

// A save counts only when the file of the level and sub-level it names
// opens: the menu's load game does nothing for one that names no level.
TEST_F(SaveSlot, ASaveNamingALevelThatIsNotThereIsNotLoaded) {
    struct Case {
        int32_t level;
        int32_t quality;  // which of a level's files is played
        int loaded;
    };
    // With quality 0, level 7 loads and 6 does not. 65537 and 65543 are refused even though their
    // low 16 bits are 1 and 7.
    const Case cases[] = {
        {7, 0, 1},      {6, 0, 0},      // past the last level
        {65537, 0, 0},  {65543, 0, 0},  // numbers whose 16 low bits name levels there are
        {3, 1, 1},      {7, 1, 0},      // the level's file there, its sub-level's not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", quality " + std::to_string(c.quality));
        config.quality = c.quality;
        SaveRecord saved = Numbered(7);
        saved.level = c.level;
        const auto bytes = Encoded(saved);
        WriteFile(SaveFile(), std::string(bytes.begin(), bytes.end()));
        saveRecord = Numbered(1000);
        game.levelNumber = 4;
        game.subLevelNumber = 1;
        EXPECT_EQ(LoadGame(), c.loaded);
        EXPECT_EQ(game.levelNumber, c.loaded ? c.level : 4);
        EXPECT_EQ(game.subLevelNumber, c.loaded ? saved.subLevel : 1);
        EXPECT_EQ(Encoded(saveRecord), Encoded(c.loaded ? saved : Numbered(1000)));
    }
}

// A link in the save's place (one a level pack unpacked there, say) is
// replaced by the save; the file it named stays as it was.
TEST_F(SaveSlot, ASaveReplacesALinkInItsPlace) {
    const LinkScene scene("ZT.SAV", "link", "file");
    config.savePrefix = (scene.game.path() / "ZT").string();
    // The save goes through the link's place. The link must be gone afterwards, with a real
    // 140-byte file in its place, while the file it pointed to keeps its old text.
    SaveGame(3, 1);
    EXPECT_EQ(Holding(scene.behind), "file earlier");
    EXPECT_FALSE(std::filesystem::is_symlink(scene.place));
    EXPECT_EQ(ReadFile(scene.place).size(), static_cast<size_t>(SaveRecordSize));
}

TEST_F(SaveSlot, LoadingWithoutASaveFileChangesNothing) {
    saveRecord = Numbered(1000);
    game.levelNumber = 4;
    game.subLevelNumber = 1;
    EXPECT_EQ(SaveExists(), 0);
    EXPECT_EQ(LoadGame(), 0);
    EXPECT_EQ(game.levelNumber, 4);
    EXPECT_EQ(game.subLevelNumber, 1);
    EXPECT_EQ(Encoded(saveRecord), Encoded(Numbered(1000)));
    // Neither SaveExists nor LoadGame may create the file.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(SaveSlot, SavingWithoutAPlayerWritesTheCarryOverTheRecordHeld) {
    saveRecord = Numbered(1000);
    // With no player to read from, the carry-over comes from saveRecord as it stands. Only the
    // level and sub-level passed in are replaced.
    SaveGame(3, 1);
    const std::string written = ReadFile(SaveFile());
    ASSERT_EQ(written.size(), static_cast<size_t>(SaveRecordSize));
    SaveRecord expected = Numbered(1000);
    expected.level = 3;
    expected.subLevel = 1;
    const auto bytes = Encoded(expected);
    EXPECT_EQ(written, std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(SaveExists(), 1);

    // And the level and sub-level come back from it.
    game.levelNumber = 9;
    // LEVEL3.lv is among the files written in SetUp, so the saved level 3 loads and sets both
    // numbers back.
    ASSERT_EQ(LoadGame(), 1);
    EXPECT_EQ(game.levelNumber, 3);
    EXPECT_EQ(game.subLevelNumber, 1);
}

}  // namespace
}  // namespace zttest
