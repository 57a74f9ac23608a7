// The data the generator makes, read back with the game's own readers:
// every name the game and the levels ask for is there with the right kind,
// the fonts fill their glyph rectangles, the menu items lie on the cursor
// rows, wall blocks stand on floors of a cell's width, and a fresh run
// gives the same bytes as the build's run, the music beside the data too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "EntryBuilders.h"
#include "EntryKind.h"
#include "FileBytes.h"
#include "FontTables.h"
#include "GenerateData.h"
#include "LibraryEntries.h"
#include "Screens.h"
#include "resources/ResourceLibrary.h"
#include "resources/ResourcesState.h"
#include "startup/Messages.h"
#include "support/TestSupport.h"

namespace zttest {
namespace {

TempDir* generated = nullptr;

std::string Output() { return generated->folder() + "out/"; }

// What a level file uses: the kind of resource each name must be.
struct LevelUse {
    std::map<std::string, EntryKind> names;
    std::map<char, std::pair<std::string, int>> floorPicture;  // floor code -> current picture, scale
    std::vector<std::string> thingRows, floorRows;
    int cellSide = 0;
};

std::string Section(const std::string& header, const std::string& current) {
    for (const char* name : {"Game Ini", "Palette", "Light", "Game Object", "TMap", "MMap", "FCMap"})
        if (header.compare(1, std::string(name).size(), name) == 0) return name;
    return current;
}

void ReadRecord(const std::string& line, const std::string& picture, LevelUse& use) {
    std::istringstream in(line);
    char code = 0;
    int kind = 0, flags = 0, scale = 0, elevation = 0, mark = 0;
    in >> code >> kind >> flags >> scale >> elevation >> mark;
    if (kind == 0 || kind == 12 || kind == 13) {
        int ceiling = 0;
        std::string names[4];
        in >> ceiling >> names[0] >> names[1] >> names[2] >> names[3];
        use.names[names[0]] = use.names[names[1]] = EntryKind::Sprite;
        use.names[names[2]] = use.names[names[3]] = EntryKind::Sequence;
        use.floorPicture[code] = {picture, scale};
    }
    if (kind == 1) {
        std::string sound;
        for (int i = 0; i < 14; ++i) in >> sound;
        for (int i = 0; i < 2; ++i) {
            in >> sound;
            use.names[sound] = EntryKind::Wave;
        }
    }
}

LevelUse ReadLevel(const std::string& path) {
    const Bytes bytes = ReadFileBytes(path);
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    LevelUse use;
    std::string line, section, picture;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') section = Section(line, section);
        const size_t equals = line.find('='), start = equals == std::string::npos ? line.size() : line.find_first_not_of(' ', equals + 1);
        const std::string value = start == std::string::npos ? "" : line.substr(start);
        if (line.rfind("Cell Side", 0) == 0) use.cellSide = std::stoi(value);
        else if (line.rfind("Palette", 0) == 0) use.names[value] = EntryKind::Palette;
        else if (line.rfind("Light", 0) == 0 && section == "Light") use.names[value] = EntryKind::Light;
        else if (line.rfind("Sprite", 0) == 0) use.names[picture = value.substr(0, value.find(' '))] = EntryKind::Sprite;
        else if (line.rfind("Flic", 0) == 0) use.names[value] = EntryKind::Sequence;
        else if (line.rfind("Sound", 0) == 0) {
            if (!value.empty()) use.names[value] = EntryKind::Wave;
        }
        else if (section == "Game Object" && line[0] != '[') ReadRecord(line, picture, use);
        else if (section == "TMap" && line[0] != '[') use.thingRows.push_back(line);
        else if (section == "FCMap" && line[0] != '[') use.floorRows.push_back(line);
    }
    return use;
}

class GeneratedData : public HeadlessTest {
protected:
    static void SetUpTestSuite() {
        generated = new TempDir;
        GenerateData({ZTDATA_SOURCES, Output(), generated->folder() + "work", generated->folder() + "install"});
    }
    static void TearDownTestSuite() {
        delete generated;
        generated = nullptr;
    }
    void SetUp() override {
        HeadlessTest::SetUp();
        resources.reset();
    }
    void TearDown() override { EXPECT_EQ(resources.liveBlocks, 0); }

    // The kind of the named entry; a missing name fails the test and answers Raw.
    static EntryKind KindOf(ResourceLibrary& library, const std::string& utf8) {
        try {
            return RecogniseEntry(EntryBytes(library, library.find(LibraryName(utf8).c_str())));
        } catch (const GameError& error) {
            ADD_FAILURE() << "\"" << utf8 << "\":" << error.text;
        }
        return EntryKind::Raw;
    }
};

const char* const Libraries[] = {Library0, Library1};
const char* const Levels[] = {"LEVEL1", "TEST"};

TEST_F(GeneratedData, EveryNameTheGameAsksForIsInBothLibraries) {
    // The screens, the fonts and the built-in blank floor of every level.
    const std::map<std::string, EntryKind> game = {
        {"GAMEP1", EntryKind::Palette},     {"MENU_SP", EntryKind::Sprite},  {"CURSOR_SP", EntryKind::Sprite},
        {"HELP.SPR", EntryKind::Sprite},    {"WAITMSG.SPR", EntryKind::Sprite}, {"ЗАСТАВКА_СПР", EntryKind::Sprite},
        {"FONT1", EntryKind::Sprite},       {"FONT2", EntryKind::Sprite},    {"КПОТОЛОК3", EntryKind::Sprite},
        {"КПОЛ3", EntryKind::Sprite},       {"KSTE2", EntryKind::Sequence}};
    for (const char* file : Libraries) {
        ResourceLibrary library(Output() + file);
        for (const auto& [name, kind] : game) EXPECT_EQ(KindOf(library, name), kind) << file << " " << name;
    }
}

TEST_F(GeneratedData, EveryNameALevelUsesIsInItsLibraryWithTheRightKind) {
    for (int quality = 0; quality < 2; ++quality)
        for (const char* level : Levels) {
            ResourceLibrary library(Output() + Libraries[quality]);
            const std::string file = Output() + level + (quality == 0 ? ".lv" : "-1.lv");
            const LevelUse use = ReadLevel(file);
            EXPECT_GT(use.names.size(), 20u);
            for (const auto& [name, kind] : use.names) EXPECT_EQ(KindOf(library, name), kind) << file << " " << name;
        }
}

TEST_F(GeneratedData, WallBlocksStandOnFloorsWhosePictureSpansTheCell) {
    for (int quality = 0; quality < 2; ++quality)
        for (const char* level : Levels) {
            ResourceLibrary library(Output() + Libraries[quality]);
            const std::string file = Output() + level + (quality == 0 ? ".lv" : "-1.lv");
            const LevelUse use = ReadLevel(file);
            ASSERT_EQ(use.thingRows.size(), use.floorRows.size());
            for (size_t row = 0; row < use.thingRows.size(); ++row)
                for (size_t column = 0; column < use.thingRows[row].size(); ++column) {
                    if (use.thingRows[row][column] != 'W') continue;
                    const auto& [picture, scale] = use.floorPicture.at(use.floorRows[row][column]);
                    SpriteHandle sprite = ReadEntrySprite(library, library.find(LibraryName(picture).c_str()));
                    ASSERT_EQ(sprite->width * scale, use.cellSide) << file << " row " << row << " column " << column;
                }
        }
}

TEST_F(GeneratedData, EveryGlyphRectangleHoldsItsCharacterAndTheSpaceIsBlank) {
    for (const char* file : Libraries) {
        ResourceLibrary library(Output() + file);
        for (const FontTable* table : {&Font1Table(), &Font2Table()}) {
            SpriteHandle font = ReadEntrySprite(library, library.find(table->name.c_str()));
            for (const GlyphBox& box : table->glyphs) {
                ASSERT_LE(box.x + box.width, font->width);
                ASSERT_LE(box.y + box.height, font->height);
                int ink = 0;
                for (int y = box.y; y < box.y + box.height; ++y)
                    for (int x = box.x; x < box.x + box.width; ++x) ink += font->pixels[y * font->width + x] != 0;
                if (box.code == ' ' || box.code == '\n') EXPECT_EQ(ink, 0) << table->name << " " << int(box.code);
                else EXPECT_GT(ink, 0) << table->name << " " << box.code;
            }
        }
    }
}

// The menu draws its picture at half size from (95, 55) and the cursor rows
// from y 50, trunc(27 x scale y) apart, in a layout scaled from 320 x 200.
TEST_F(GeneratedData, EachMenuItemLiesOnItsCursorRowAtEveryScreenSize) {
    ResourceLibrary library(Output() + Library0);
    SpriteHandle menu = ReadEntrySprite(library, library.find("MENU_SP"));
    SpriteHandle cursor = ReadEntrySprite(library, library.find("CURSOR_SP"));
    for (const auto& [width, height] : {std::pair{320, 200}, {320, 240}, {640, 400}, {640, 480}, {800, 600}, {1024, 768}}) {
        const double sy = (height == 200 || height == 240) ? 1.0 : (height == 400 || height == 480) ? 2.0 : height * 0.004166666666666667;
        const double menuTop = static_cast<int>(55 * sy), menuScale = static_cast<int>(menu->height * sy * 0.5) / double(menu->height);
        const int cursorHeight = static_cast<int>(cursor->height * sy * 0.4);
        int item = 0;
        for (int y = 0; y < menu->height; ++y) {
            bool ink = false;
            for (int x = 0; x < menu->width; ++x) ink |= menu->pixels[y * menu->width + x] != 0;
            if (!ink) continue;
            const double screenY = menuTop + y * menuScale;
            while (item < 5 && screenY > static_cast<int>(50 * sy) + item * static_cast<int>(27 * sy) + cursorHeight) ++item;
            const int rowTop = static_cast<int>(50 * sy) + item * static_cast<int>(27 * sy);
            EXPECT_GE(screenY, rowTop - 1) << width << "x" << height << " picture row " << y;
            EXPECT_LE(screenY, rowTop + cursorHeight + 1) << width << "x" << height << " picture row " << y;
        }
        EXPECT_EQ(item, 5) << width << "x" << height;
    }
}

// The monsters' sequences, named as the level records name them: the
// moving and attacking ones seen from eight directions, the deaths from
// one. Every frame of a sequence has one even size, so that it halves
// exactly for quality 1 and the creature does not jump between frames,
// and every frame stands on its bottom row, the floor.
TEST_F(GeneratedData, EveryMonsterFrameStandsOnTheFloorAtOneEvenSizeAndHalvesForQuality1) {
    const std::map<std::string, int> monsters = {  // name -> views
        {"GHOUL_WALK", 8},    {"GHOUL_ATTACK", 8},    {"GHOUL_DEATH", 1},  {"CULTIST_WALK", 8}, {"CULTIST_ATTACK", 8},
        {"CULTIST_DEATH", 1}, {"GARGOYLE_IDLE", 8}, {"GARGOYLE_ATTACK", 8}, {"GARGOYLE_DEATH", 1}};
    ResourceLibrary library0(Output() + Library0), library1(Output() + Library1);
    for (const auto& [name, views] : monsters) {
        ASSERT_EQ(KindOf(library0, name), EntryKind::Sequence) << name;
        ASSERT_EQ(KindOf(library1, name), EntryKind::Sequence) << name;
        FlicHandle full = ReadEntryFlic(library0, library0.find(name.c_str()));
        FlicHandle half = ReadEntryFlic(library1, library1.find(name.c_str()));
        EXPECT_EQ(full->angleStep, views == 8 ? 45 : 0) << name;
        EXPECT_EQ(full->count, views * full->framesPerDirection) << name;
        ASSERT_EQ(half->count, full->count) << name;
        const Sprite& first = *full->frames[0].sprite;
        for (int k = 0; k < full->count; ++k) {
            const Sprite& frame = *full->frames[k].sprite;
            const Sprite& halved = *half->frames[k].sprite;
            EXPECT_TRUE(frame.width == first.width && frame.height == first.height) << name << " frame " << k;
            EXPECT_TRUE(frame.width % 2 == 0 && frame.height % 2 == 0) << name << " frame " << k;
            EXPECT_TRUE(2 * halved.width == frame.width && 2 * halved.height == frame.height) << name << " frame " << k;
            for (const Sprite* picture : {&frame, &halved}) {
                const uint16_t* bottom = picture->pixels + (picture->height - 1) * picture->width;
                EXPECT_TRUE(std::any_of(bottom, bottom + picture->width, [](uint16_t pixel) { return pixel != 0; }))
                    << name << " frame " << k << " floats above the floor";
            }
        }
    }
}

// Width and height of every picture of every sprite and sequence in a
// library, by entry name.
using PictureSizes = std::map<std::string, std::vector<std::pair<int, int>>>;

PictureSizes SizesOfPictures(ResourceLibrary& library) {
    PictureSizes sizes;
    for (int32_t index = 0; index < library.count(); ++index) {
        auto& pictures = sizes[library.entry(index).name];
        const EntryKind kind = RecogniseEntry(EntryBytes(library, index));
        if (kind == EntryKind::Sprite) {
            SpriteHandle sprite = ReadEntrySprite(library, index);
            pictures.push_back({sprite->width, sprite->height});
        } else if (kind == EntryKind::Sequence) {
            FlicHandle flic = ReadEntryFlic(library, index);
            for (int i = 0; i < flic->count; ++i) pictures.push_back({flic->frames[i].sprite->width, flic->frames[i].sprite->height});
        }
    }
    return sizes;
}

// A picture halved with an odd side loses its last row or column, and the
// thing it shows no longer stands as high in both qualities.
TEST_F(GeneratedData, EveryQuality1PictureIsTheSameSizeOrExactlyHalf) {
    ResourceLibrary library0(Output() + Library0), library1(Output() + Library1);
    const PictureSizes sizes0 = SizesOfPictures(library0), sizes1 = SizesOfPictures(library1);
    ASSERT_EQ(sizes0.size(), sizes1.size());
    for (const auto& [name, pictures] : sizes0) {
        ASSERT_EQ(sizes1.at(name).size(), pictures.size()) << name;
        for (size_t i = 0; i < pictures.size(); ++i) {
            const auto [width, height] = pictures[i];
            const auto [width1, height1] = sizes1.at(name)[i];
            const bool same = width1 == width && height1 == height;
            EXPECT_TRUE(same || (width1 * 2 == width && height1 * 2 == height))
                << name << " frame " << i << ": " << width << "x" << height << " and " << width1 << "x" << height1;
        }
    }
}

// The weapon in hand and the aiming mark are drawn at their pixel size at
// every quality; the hand's bottom row meets the bottom of the view.
TEST_F(GeneratedData, HandPicturesAreNotHalvedAndReachTheirBottomRow) {
    const char* const hands[] = {"POLEAXE_HAND", "CROSSBOW_HAND", "BLUNDERBUSS_HAND", "REPEATER_HAND", "STAFF_HAND"};
    ResourceLibrary library0(Output() + Library0), library1(Output() + Library1);
    const PictureSizes sizes0 = SizesOfPictures(library0), sizes1 = SizesOfPictures(library1);
    EXPECT_EQ(sizes1.at("AIM_MARK"), sizes0.at("AIM_MARK"));
    for (const char* name : hands) {
        EXPECT_EQ(sizes1.at(name), sizes0.at(name)) << name;
        FlicHandle flic = ReadEntryFlic(library0, library0.find(name));
        for (int i = 0; i < flic->count; ++i) {
            const Sprite& frame = *flic->frames[i].sprite;
            const uint16_t* bottom = frame.pixels + (frame.height - 1) * frame.width;
            EXPECT_TRUE(std::any_of(bottom, bottom + frame.width, [](uint16_t pixel) { return pixel != 0; })) << name << " frame " << i;
        }
    }
}

// Every file of `folder` but the settings is the same as the build's in
// `built`; answers how many were compared.
int CompareWithTheBuild(const std::string& folder, const std::string& built) {
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == "Zt.ini" || entry.is_directory()) continue;
        EXPECT_TRUE(ReadFileBytes(entry.path().string()) == ReadFileBytes(built + "/" + name)) << name;
        ++compared;
    }
    return compared;
}

TEST_F(GeneratedData, AFreshRunGivesTheSameBytesAsTheBuild) {
    // two libraries, LEVEL1, TEST and DEMO1 in two qualities, two command files
    EXPECT_EQ(CompareWithTheBuild(Output(), ZTDATA_BUILT), 18);
    EXPECT_EQ(CompareWithTheBuild(generated->folder() + "music", ZTDATA_GAME "/music"), 6);
    EXPECT_TRUE(ReadFileBytes(generated->folder() + "cd.dat") == ReadFileBytes(ZTDATA_GAME "/cd.dat"));
    const std::string first =
        "[Zt]\nInstall=12\nVideo=3\nQuality=0\nWin=32\nMaxLevel=5\nMaxDemo=2\nVolumeMusic=100\nSmooth=1\nMaxFps=0\n";
    EXPECT_EQ(ReadFile(Output() + "Zt.ini"), first);
    // What an install adds: the first settings as written fresh, the icon.
    EXPECT_EQ(ReadFile(generated->folder() + "install/Zt.ini"), first);
    EXPECT_EQ(ReadFile(ZTDATA_INSTALL "/Zt.ini"), first);
    EXPECT_EQ(CompareWithTheBuild(generated->folder() + "install/icons/hicolor/48x48/apps", ZTDATA_INSTALL "/icons/hicolor/48x48/apps"), 1);
}

}  // namespace
}  // namespace zttest
