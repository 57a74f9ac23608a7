/*
 * Builds game folders for whole-game tests. LinkGeneratedData fills FOLDER/data from the generated
 * data. WriteLibraryWith re-reads the generated Zt.dat entry by entry and rewrites it in that
 * folder with extra items appended. The art functions make those items as RGB565 sprites and
 * multi-frame flics. LevelText assembles a level file from fixed records, caller records, a thing
 * map, a map of dots and a floor map. WriteLibraryWith expects FOLDER/data to exist, as
 * LinkGeneratedData makes it.
 */
#include "support/FixtureRoot.h"

#include <cmath>

#include "support/TestSupport.h"

namespace zttest {

namespace fs = std::filesystem;

namespace {

// Keeps the top 5 bits of red, 6 of green and 5 of blue. For example, Rgb(255, 140, 20) gives
// 31<<11 | 35<<5 | 2 = 0xFC62.
uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }

constexpr int16_t ImpWidth = 32, ImpHeight = 48;

// An imp seen from view `view` (0 from the front): a body whose shade
// turns with the view, eyes when it faces the viewer, arms and an open
// mouth when it strikes; `squash` flattens it as it dies.
Bytes Imp(int view, bool striking, int squash) {
    // Starts all zero, and only the body, eyes and mouth are painted.
    std::vector<uint16_t> pixels(static_cast<size_t>(ImpWidth * ImpHeight), 0);
    // The squash removes rows from the top: with squash 40, only the bottom 8 rows hold the body.
    const int height = ImpHeight - squash;
    // view % 4 gives four shades for eight views, so view 5 gets red 160, like view 1.
    const uint16_t body = Rgb(150 + 10 * (view % 4), 60, 40);
    for (int y = ImpHeight - height; y < ImpHeight; ++y)
        for (int x = 0; x < ImpWidth; ++x) {
            // An ellipse centred on column 15.5 and on the middle of the remaining rows. Striking
            // widens its half-width from 11 to 15.5 columns, and dy runs from -1 to 1 over the
            // body's rows.
            const double dx = (x - 15.5) / (striking ? 15.5 : 11.0), dy = (y - (ImpHeight - height / 2.0)) / (height / 2.0);
            if (dx * dx + dy * dy <= 1.0) pixels[static_cast<size_t>(y * ImpWidth + x)] = body;
        }
    // A quarter of the body height below its top: row 12 when unsquashed.
    const int eyes = ImpHeight - height + height / 4;
    // Eyes appear only on unsquashed frames of views 7, 0 and 1.
    if (squash == 0 && (view <= 1 || view == 7))
        for (int x : {11, 12, 19, 20}) pixels[static_cast<size_t>(eyes * ImpWidth + x)] = Rgb(255, 230, 40);
    // With no squash, the mouth is row 20, columns 12 to 19.
    if (striking)
        for (int x = 12; x < 20; ++x) pixels[static_cast<size_t>((eyes + 8) * ImpWidth + x)] = Rgb(40, 0, 0);
    return StoredSpriteBytes(ImpWidth, ImpHeight, 8, pixels);
}

// Sixteen frames, view by view: frame 0 then frame 1 for each of the eight views. When striking,
// only frame 1 of each view strikes.
Bytes EightViews(bool striking) {
    std::vector<StoredFrame> frames;
    for (int view = 0; view < 8; ++view)
        for (int frame = 0; frame < 2; ++frame)
            frames.push_back(StoredFrame{200, 0, 0, Imp(view, striking && frame == 1, 0)});
    return StoredFlicBytes(45, 2, frames);
}

Bytes Dying() {
    std::vector<StoredFrame> frames;
    // Four front-view frames with body heights 48, 36, 24 and 8.
    for (int squash : {0, 12, 24, 40}) frames.push_back(StoredFrame{150, 0, 0, Imp(0, false, squash)});
    return StoredFlicBytes(0, 4, frames);
}

// Colours each pixel within side/2 of the centre, which is (side-1)/2 in both axes. For example,
// side 8 centres on 3.5.
Bytes Ball(int16_t side, uint16_t colour) {
    std::vector<uint16_t> pixels(static_cast<size_t>(side * side), 0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (std::hypot(x - (side - 1) / 2.0, y - (side - 1) / 2.0) <= side / 2.0) pixels[static_cast<size_t>(y * side + x)] = colour;
    return StoredSpriteBytes(side, side, 8, pixels);
}

Bytes Burst(int frames, int16_t side, uint16_t colour) {
    std::vector<StoredFrame> stored;
    // Each frame is 4 pixels wider than the last: Burst(3, 12, ...) gives sides 12, 16 and 20.
    for (int i = 0; i < frames; ++i) stored.push_back(StoredFrame{100, 0, 0, Ball(static_cast<int16_t>(side + 4 * i), colour)});
    return StoredFlicBytes(0, static_cast<int16_t>(frames), stored);
}

}  // namespace

void LinkGeneratedData(const fs::path& folder, const std::string& generated) {
    const fs::path data = folder / "data";
    fs::create_directories(data);
    for (const auto& entry : fs::directory_iterator(generated + "/data")) {
        const fs::path name = entry.path().filename();
        // Zt.ini is neither linked nor copied, so the folder has no settings file unless a test
        // writes one.
        if (name == "Zt.ini") continue;
        // Only the libraries are linked: the game writes command files
        // (and a test may write levels), which must not reach the build's data.
        if (name.extension() == ".dat")
            fs::create_symlink(fs::absolute(entry.path()), data / name);
        else
            fs::copy_file(entry.path(), data / name);
    }
}

void WriteLibraryWith(const fs::path& folder, const std::string& generated, const std::vector<LibraryItem>& items) {
    // The generated library's entries: count, 270-byte directory entries
    // (name, size, offset, ...), data.
    const std::string bytes = ReadFile(generated + "/data/Zt.dat");
    // A little-endian 32-bit value at byte `at`: bytes 01 02 00 00 give 0x201 = 513.
    const auto field = [&](size_t at) {
        uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    };
    std::vector<LibraryItem> all;
    for (uint32_t i = 0, count = field(0); i < count; ++i) {
        // Entry i starts after the 4-byte count, at 4 + 270*i. Its name is read up to the first
        // NUL, its size is at +256 and its offset at +260.
        const size_t entry = 4 + 270 * size_t{i};
        const size_t size = field(entry + 256), offset = field(entry + 260);
        all.push_back({std::string(bytes.c_str() + entry), Bytes(bytes.begin() + offset, bytes.begin() + offset + size)});
    }
    // The added items follow the existing ones, and names are not checked for duplicates here.
    all.insert(all.end(), items.begin(), items.end());
    const Bytes library = LibraryFileBytes(all);
    const fs::path file = folder / "data" / "Zt.dat";
    // The folder's Zt.dat is a link into the generated data, since LinkGeneratedData links every
    // .dat. Removing it first makes the write create a new file instead of writing through the
    // link.
    fs::remove(file);
    WriteFile(file, std::string(library.begin(), library.end()));
}

std::vector<LibraryItem> MonsterArt() {
    return {{"IMP_WALK", EightViews(false)},
            {"IMP_ATTACK", EightViews(true)},
            {"IMP_DEATH", Dying()},
            {"FIREBALL", Burst(2, 8, Rgb(255, 140, 20))},
            {"FIREBALL_HIT", Burst(3, 12, Rgb(255, 220, 80))}};
}

const char* const WeaponRecords =
    "Sound =\nSprite = CROSSBOW 8\nFlic = CROSSBOW_HAND\ng 10 24 8 0 0 1 1 51 20 Crossbow\n"
    "Flic = BOLT_FLY\n1 8 24 8 300 0 300 0 BOLT_BODY 30 BOLT_WALL\n"
    "Sprite = ITEM_SHOT 8\n= 3 24 8 0 0 61 10 Bolts\n";

// The "m" and "d" records differ only in one field, 40 against -40.
const char* const ArenaRecords =
    "Sound =\nSprite = FLOOR_PLATE 0\nt 13 16 8 0 0 1024 CEIL_BEAM FLOOR_PLATE STEP_STONE STEP_STONE U 0 d\n"
    "Sound = SND_DOOR\nSprite = DOOR_BLUE 64\nU 7 0 8 0 0 2 0 0\n"
    "Sound = SND_KEY\nSprite = KEY_BLUE 8\nk 3 24 8 0 0 10 2 Blue key\n"
    "Sound =\nFlic = FIREBALL\nf 8 24 8 300 0 260 0 FIREBALL_HIT 12 FIREBALL_HIT\n"
    "Flic = IMP_WALK\nSound = SND_HURT\nSprite = FLOOR_FLAG 0\n"
    "m 9 8 16 300 0 60 0 10 IMP_ATTACK IMP_DEATH SND_HURT SND_DEATH 40 3000 f 2 1 8 k 0 1 Imp\n"
    "d 9 8 16 300 0 60 0 10 IMP_ATTACK IMP_DEATH SND_HURT SND_DEATH -40 3000 f 2 1 8 k 0 1 Imp\n";

std::vector<LibraryItem> WeaponArt() {
    // The lying crossbow is a plain grey 16x8 sprite; each other item is a sequence of growing
    // balls from Burst.
    return {{"CROSSBOW", StoredSpriteBytes(16, 8, 0, std::vector<uint16_t>(16 * 8, Rgb(120, 120, 120)))},
            {"CROSSBOW_HAND", Burst(3, 24, Rgb(110, 90, 60))},
            {"BOLT_FLY", Burst(2, 6, Rgb(200, 200, 200))},
            {"BOLT_BODY", Burst(2, 8, Rgb(160, 0, 0))},
            {"BOLT_WALL", Burst(3, 8, Rgb(180, 180, 150))}};
}

std::vector<LibraryItem> ArenaArt() {
    std::vector<LibraryItem> art = MonsterArt();
    // The items are moved out of the temporary vector that WeaponArt returns.
    for (LibraryItem& item : WeaponArt()) art.push_back(std::move(item));
    return art;
}

// A 7x7 room. Row 3 is a wall with the door "U" in column 3, with the imp above it and the
// crossbow and player below. Every floor cell is "a".
std::string DoorAndImpLevel() {
    return LevelText({"WWWWWWW", "W  m  W", "W     W", "WWWUWWW", "W  g  W", "W  M  W", "WWWWWWW"},
                     std::vector<std::string>(7, "aaaaaaa"), std::string(WeaponRecords) + ArenaRecords);
}

std::string LevelText(const std::vector<std::string>& rows, const std::vector<std::string>& floors,
                      const std::string& objects) {
    // Level Width is the length of the first row and Level Length the number of rows, so
    // DoorAndImpLevel gives 7 and 7. Row lengths are not checked against each other.
    std::string text =
        "[Game Ini]\nLevel Width = " + std::to_string(rows[0].size()) + "\nLevel Height = 4\nLevel Length = " +
        std::to_string(rows.size()) +
        "\nCell Side = 1024\nCell Height = 1024\nFloor Color = 0\nCeiling Color = 0\nMin Dis = 128\n"
        "MaxLenTrace = 64\nLightEdge = 1024\nLightStep = 320\n\n[Palette]\nPalette = GAMEP1\n\n[Light]\nLight = LIGHT1\n\n"
        "[Game Object]\nSound =\nSprite = FLOOR_FLAG 0\n"
        "a 0 16 8 0 0 1024 CEIL_BEAM FLOOR_FLAG STEP_STONE STEP_STONE\n"
        "Sprite = LIQ_SLIME 1024\n"
        "s 12 16 8 -128 0 1152 CEIL_BEAM LIQ_SLIME STEP_STONE STEP_FALL 0 -2400\n"
        "Sprite = FLOOR_FLAG 0\nFlic = WALL_STONE\nW 2 2 8 0 0\n"
        "Sound = SND_PICKUP\nSprite = ITEM_POTION 8\n+ 3 24 8 0 0 0 25 Healing draught\n"
        "Sound =\nFlic = EXIT_PORTAL\nSprite = TREASURE_COINS 8\n@ 3 2072 8 0 0 1000 0 The way out\n"
        "Sound = SND_DEATH\nSprite = PLAYER 8\n"
        "M 1 0 1 560 0 120 0 8 100 0 100 200 0 0 0 0 0 0 0 SND_DEATH SND_HURT 0 0 0\n" +
        objects + "\n[TMap]\n";
    for (const std::string& row : rows) text += row + "\n";
    text += "\n[MMap]\n";
    // The [MMap] section has one row of '.' per thing-map row, each as wide as that row.
    for (const std::string& row : rows) text += std::string(row.size(), '.') + "\n";
    text += "\n[FCMap]\n";
    // Floors are written as given, with no check that there are as many rows as in `rows`.
    for (const std::string& row : floors) text += row + "\n";
    return text + "\n";
}

}  // namespace zttest
