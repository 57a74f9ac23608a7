/*
 * Loads level texts through the WorldTest fixture and checks what the reader leaves in the level
 * description, the object table and the world state: section and key matching, map rows, object
 * records, item messages, file naming and the exact refusal texts. LoadText and SetUpText-style
 * helpers return "" on success and the failure text otherwise, so each expectation compares
 * strings. When one test body loads several times it calls ReleaseDescriptionObjects or
 * levelReader.reset() between loads, so each load starts from an empty description.
 */
#include "objects/Item.h"
#include <cstring>

#include "objects/GameObject.h"
#include "platform/Paths.h"
#include "world/WorldTest.h"

namespace zttest {
namespace {

class LevelReaderTest : public WorldTest {
protected:
    const LevelDescription& description() const { return levelReader.description; }
    // Copies exactly `cells` bytes of a map, so rows read back in their stored order and no
    // terminating zero is needed.
    std::string Map(const uint8_t* map, int cells) const { return std::string(reinterpret_cast<const char*>(map), cells); }
};

// A 3 x 2 level: the thing map is stored in file order, so its six bytes read "WWW" followed by "W
// W".
const std::string SmallLevel = LevelHead(3, 2) + "[TMap]\nWWW\nW W\n[FCMap]\n...\n.h.\n";

TEST_F(LevelReaderTest, ReadsNumbersObjectsAndMaps) {
    ASSERT_EQ(LoadText(SmallLevel), "");
    EXPECT_EQ(description().width, 3);
    EXPECT_EQ(description().length, 2);
    EXPECT_EQ(description().cellSide, 256);
    EXPECT_STREQ(description().paletteName, "PAL");
    EXPECT_STREQ(description().lightName, "LIGHT");
    EXPECT_EQ(description().palette[0], 0x40);
    EXPECT_EQ(description().palette[767], 0x40);
    // The LIGHT resource in the test library is all 7s, so any shade entry equal to 7 shows that
    // the resource was read into the tables.
    EXPECT_EQ(tables.shade[5], 7);  // the light resource was loaded
    EXPECT_EQ(Map(description().thingMap, 6), "WWWW W");
    EXPECT_EQ(Map(description().floorCeilingMap, 6), "....h.");
    ASSERT_NE(Object('W'), nullptr);
    EXPECT_EQ(Object('W')->kind, KindWallBlock);
    EXPECT_EQ(Object('W')->elevation, 1000);
    ASSERT_NE(Object(' '), nullptr);  // the built-in blank floor
    EXPECT_EQ(Object(' ')->kind, KindFloorCell);
    EXPECT_EQ(Object(' ')->flags, 16);
    EXPECT_EQ(Object(' ')->picture, Object('h')->picture);  // the last "Sprite" line's picture
}

// The level's own name: as written, trailing blanks and a carriage return
// dropped, a longer one cut to the field; none without its line.
TEST_F(LevelReaderTest, TheLevelNameIsKeptAsWritten) {
    struct Case {
        std::string line, title;
    };
    const Case cases[] = {
        {"Level Name = The Crypt  \r\n", "The Crypt"},
        {"level name=Hall of 9 Doors\n", "Hall of 9 Doors"},
        {"Level Name = " + std::string(60, 'x') + "\n", std::string(LevelTitleSize - 1, 'x')},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string text = SmallLevel;
        // Puts the name line right after the text's first line; the empty case inserts nothing and
        // must leave the title empty.
        text.insert(text.find('\n') + 1, c.line);
        ASSERT_EQ(LoadText(text), "") << c.line;
        EXPECT_EQ(std::string(description().title), c.title) << c.line;
        EXPECT_EQ(description().width, 3) << "the numbers around it still read";
        // Frees this load's objects before the next case loads the same records again.
        ReleaseDescriptionObjects(levelReader.description);
    }
}

TEST_F(LevelReaderTest, CarriageReturnLineEndsParseTheSame) {
    ASSERT_EQ(LoadText(SmallLevel), "");
    const std::string lf = Map(description().thingMap, 6) + Map(description().floorCeilingMap, 6);
    ReleaseDescriptionObjects(levelReader.description);
    std::string crlf;
    // Every "\n" becomes "\r\n" and nothing else changes, so any difference in the maps comes from
    // the line ends alone.
    for (char c : SmallLevel) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(LoadText(crlf), "");
    EXPECT_EQ(Map(description().thingMap, 6) + Map(description().floorCeilingMap, 6), lf);
    EXPECT_EQ(description().width, 3);
    EXPECT_NE(Object('h'), nullptr);
}

TEST_F(LevelReaderTest, HeadersMatchByPrefixWhateverTheirCase) {
    const std::string text =
        "[game ini and more]\nLevel Width=4\n[Nothing known]\nLevel Length=1\n[GAME INI\nCell Side=64\n";
    std::string level = text + "]\n" + LevelHead(4, 1).substr(LevelHead(4, 1).find("[Palette]")) + "[tmap]\nWWWW\n[fcmap]\n....\n";
    // FailureText runs the load and returns what it reported; rfind with position 0 is true only
    // when the text begins with the prefix. The header "[GAME INI" has no "]", so the load must
    // fail.
    EXPECT_EQ(FailureText([&] {
                  std::string name = Level(text);
                  LoadLevelFile(name, levelReader.description);
              }).rfind("\nFile read error ", 0),
              0u);  // a header without "]"
    ReleaseDescriptionObjects(levelReader.description);
    // The same keys with the unterminated header dropped; Level Length follows the unknown
    // "[Nothing known]" header and must still be read as a [Game Ini] key.
    level = "[game ini and more]\nLevel Width=4\n[Nothing known]\nLevel Length=1\nCell Side=64\n" +
            LevelHead(4, 1).substr(LevelHead(4, 1).find("[Palette]")) + "[tmap]\nWWWW\n[fcmap]\n....\n";
    ASSERT_EQ(LoadText(level), "");
    EXPECT_EQ(description().width, 4);
    EXPECT_EQ(description().length, 1);  // the unknown header kept [Game Ini]
    EXPECT_EQ(description().cellSide, 64);
}

TEST_F(LevelReaderTest, KeysMatchByPrefixAndValuesFollowTheEqualsSign) {
    // "+128xyz" reads as 128, so a sign is taken and trailing letters are ignored; the bare "Floor
    // Color" line comes after "Floor Color=5" and sets the value back to 0; 70000 does not fit an
    // int16_t, so the expected value is the same narrowing conversion; "nonsense" matches no key
    // and changes nothing.
    const std::string level = "[Game Ini]\nlevel width=2\nLevel Length   =  1\ncell side=+128xyz\nFloor Color=5\n"
                              "Floor Color\nCeiling Color 9\nMin Dis=-7\nMaxLenTrace=70000\nLightEdge=-2\nLightStep=3\n"
                              "EndLevel=1\nnonsense=4\n" +
                              LevelHead(2, 1).substr(LevelHead(2, 1).find("[Palette]")) + "[TMap]\nWW\n[FCMap]\n..\n";
    ASSERT_EQ(LoadText(level), "");
    EXPECT_EQ(description().width, 2);
    EXPECT_EQ(description().length, 1);
    EXPECT_EQ(description().cellSide, 128);
    EXPECT_EQ(description().floorColour, 0);  // a key line without "=" has value 0
    EXPECT_EQ(description().ceilingColour, 0);
    EXPECT_EQ(description().minimumDistance, -7);
    EXPECT_EQ(worldState.MaxLenTrace, static_cast<int16_t>(70000));
    EXPECT_EQ(light.LightEdge, -2);
    EXPECT_EQ(light.LightStep, 3);
    EXPECT_EQ(worldState.EndLevel, 1);
}

TEST_F(LevelReaderTest, RecordFieldsNotGivenKeepThePreviousRecordsValues) {
    // A gives every field; B stops before the map mark, so it keeps A's 5; C gives only its code,
    // so kind and elevation come from B.
    const std::string level = LevelHead(2, 1) + "Sprite=THING 5\nA 6 9 3 40 5\nB 6 24 2 30\nC\n[TMap]\nWW\n[FCMap]\n..\n";
    ASSERT_EQ(LoadText(level), "");
    GameObject* b = Object('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mapMark, 5);
    EXPECT_EQ(b->scale, 2);
    EXPECT_EQ(b->flags, 24);
    GameObject* c = Object('C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, KindDecoration);
    EXPECT_EQ(c->elevation, 30);
    EXPECT_EQ(c->picture->flags, 5);  // the "Sprite" line's number is the picture's flag word
}

TEST_F(LevelReaderTest, ItemMessagesAreTheRestOfTheLineEvenWhenNothingIsLeft) {
    // q's message starts right after its last number, so the two blanks before "Healing" are kept;
    // r's line ends at that number.
    const std::string level =
        LevelHead(2, 1) + "Sprite=THING 8\nq 3 24 1 0 0 0 25  Healing draught\nr 3 24 1 0 0 0 25\n[TMap]\nqr\n[FCMap]\n..\n";
    ASSERT_EQ(LoadText(level), "");
    EXPECT_STREQ(static_cast<Item*>(Object('q'))->message, "  Healing draught");
    EXPECT_STREQ(static_cast<Item*>(Object('r'))->message, "");  // nothing to copy from
}

TEST_F(LevelReaderTest, MapRowsAreCutToTheWidthAndStoredWithThatStride) {
    // Extra characters past the width of 3 ("hhhh", "WW", "xyz") are dropped, and the next row
    // starts at offset 3, not after the longer text.
    ASSERT_EQ(LoadText(LevelHead(3, 2) + "[TMap]\nWWWhhhh\nW WWWW\n[FCMap]\n...xyz\n.h.\n"), "");
    EXPECT_EQ(Map(description().thingMap, 6), "WWWW W");
    EXPECT_EQ(Map(description().floorCeilingMap, 6), "....h.");
    // The byte after the last of the width x length cells is zero.
    EXPECT_EQ(description().thingMap[6], 0);
}

TEST_F(LevelReaderTest, DeclaringTheBlankFailsAtTheEndWithMessage19) {
    // A '_' record is reported as code 32, the code of the built-in blank, so the load fails
    // although every other line is valid.
    EXPECT_EQ(LoadText(LevelHead(1, 1) + "_ 0 16 1 0 0 100 CEIL FLOOR STEP STEP\n[TMap]\nW\n[FCMap]\n.\n"),
              "\nObject   Code: 32 already exist");
    EXPECT_EQ(Object('W'), nullptr);  // a failed load keeps none of its objects
    // A second record for 'W', whose code is 87, is refused with the same message form.
    EXPECT_EQ(LoadText(LevelHead(1, 1) + "W 2 2 1 0 0\n"), "\nObject W Code: 87 already exist");
}

TEST_F(LevelReaderTest, KindsWithoutAClassCreateNothing) {
    // Kinds 11, 14 and -1 make no object, yet the load succeeds and the map may still be read.
    ASSERT_EQ(LoadText(LevelHead(1, 1) + "a 11 24 1 0 0\nb 14 24 1 0 0\nc -1 24 1 0 0\n[TMap]\nW\n[FCMap]\n.\n"), "");
    EXPECT_EQ(Object('a'), nullptr);
    EXPECT_EQ(Object('b'), nullptr);
    EXPECT_EQ(Object('c'), nullptr);
}

TEST_F(LevelReaderTest, ALastLineWithoutItsBreakIsNotRead) {
    // The record has no line break after it, so the reader never sees that line and 'q' does not
    // exist.
    ASSERT_EQ(LoadText(LevelHead(1, 1) + "[TMap]\nW\n[FCMap]\n.\n[Game Object]\nq 6 24 1 0 0"), "");
    EXPECT_EQ(Object('q'), nullptr);
}

TEST_F(LevelReaderTest, FileNamesAreLowerCasedAndGetTheLevelExtension) {
    struct Case {
        const char* name;
        const char* file;
    };
    // Only the last path part is lower-cased and has any extension replaced by ".lv"; the dot in
    // "Some.Folder" is not taken as an extension, and a path ending in a separator gets a bare
    // ".lv".
    const Case cases[] = {
        {"C:\\Games\\DATA\\LEVEL1", "C:\\Games\\DATA\\level1.lv"},
        {"DATA\\LEVEL1.TXT", "DATA\\level1.lv"},
        {"/Tmp/Some.Folder/Test", "/Tmp/Some.Folder/test.lv"},
        {"/Tmp/Some.Folder/", "/Tmp/Some.Folder/.lv"},
        {"C:LEVEL2.Lv", "C:level2.lv"},
        {"LEVEL3", "level3.lv"},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelFileName(c.name), c.file) << c.name;
    std::string name = Level(LevelHead(1, 1) + "[TMap]\nW\n[FCMap]\n.\n", "MIXED");
    std::string upper = name;
    // LoadLevelFile rewrites `name` in place, so afterwards it differs from the upper-case text
    // and matches the start of the file name LevelFileName gives for it.
    LoadLevelFile(name, levelReader.description);
    EXPECT_NE(name, upper);
    EXPECT_EQ(name, LevelFileName(upper).substr(0, name.size()));
}

// The message names the file the game tried to open: the game's folder
// as it is spelt, the level's file name lower-cased.
TEST_F(LevelReaderTest, MissingFileIsTheStreamsErrorNamingThePathOpened) {
    // A folder with capitals and a blank shows that the folder part of the message keeps its
    // spelling.
    std::filesystem::create_directory(folder.path() / "Mixed Case");
    std::string name = folder.folder() + "Mixed Case/NOWHERE";
    EXPECT_EQ(FailureText([&] { LoadLevelFile(name, levelReader.description); }),
              "\nFile open error " + folder.folder() + "Mixed Case/nowhere.lv");
}

// A level followed by zeros is read up to its first zero; a file larger
// than any level can be is refused before it is read (the larger ones are
// sparse).
TEST_F(LevelReaderTest, FilesPastTheTextBoundAreRefusedUnread) {
    struct Case {
        int64_t size;
        std::string expected;  // the failure text after the file name, "" when it loads
    };
    const std::string over = std::to_string(platform::LargestTextFile);
    const Case cases[] = {
        {platform::LargestTextFile, ""},
        {platform::LargestTextFile + 1, ": " + std::to_string(platform::LargestTextFile + 1) +
                                            " bytes, more than a level can hold (" + over + ")"},
        {int64_t{3} << 30, ": 3221225472 bytes, more than a level can hold (" + over + ")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::string name = Level(SmallLevel);
        const std::string file = folder.folder() + "LEVEL1.lv";
        // Growing the file pads SmallLevel with zero bytes, so the size at the limit must still
        // load and one byte over must be refused.
        std::filesystem::resize_file(folder.path() / "LEVEL1.lv", static_cast<uintmax_t>(c.size));
        const std::string failure = FailureText([&] { LoadLevelFile(name, levelReader.description); });
        EXPECT_EQ(failure, c.expected.empty() ? "" : "\nFile read error " + file + c.expected);
    }
}

// Files the format does not allow are refused, never cut into another level.
TEST_F(LevelReaderTest, MalformedFilesAreRefusedWithFileAndLine) {
    struct Case {
        std::string text;
        std::string expected;  // the failure text after the file name
    };
    const std::string head = LevelHead(3, 2);
    const int headLines = 15;
    // Builds the ", line N: " part that follows the file name in each refusal.
    auto at = [&](int line) { return ", line " + std::to_string(line) + ": "; };
    // 67 x 66 is 4422 cells, over the 4356 the map can hold; the last case gives no Cell Side key,
    // so the side stays 0.
    const std::vector<Case> cases = {
        {head + std::string(299, 'x') + "\n", at(headLines + 1) + "line longer than 298 characters"},
        {"[Game Ini\n", at(1) + "section header without its \"]\""},
        {"[Game Ini]\nLevel Width=67\nLevel Length=66\nCell Side=1\n[TMap]\nW\n",
         at(6) + "a map of 67 x 66 cells does not fit 4356 cells"},
        {head + "[TMap]\nWWW\nWWW\nWWW\n", at(headLines + 4) + "more map rows than the level length 2"},
        {head + "[TMap]\nWW\n", at(headLines + 2) + "map row shorter than the level width 3"},
        {"[Palette]\nPalette=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456\n", at(2) + "palette name longer than 31 characters"},
        {"[Light]\nLight=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456\n", at(2) + "light name longer than 31 characters"},
        {"[Game Object]\nSprite=WALL\n", at(2) + "\"Sprite\" line without its number"},
        {head + "t 13 16 1 0 0 100 CEIL FLOOR STEP STEP x 0 " + std::string(255, 'a') + "\n",
         at(headLines + 1) + "the spawn list longer than 254 characters"},
        {head + "w 10 24 1 0 0 10 1 50 5 gun\n", at(headLines + 1) + "weapon slot 10 is not 0..9"},
        {"[Game Object]\nSprite=THING 0\na 6 2072 1 0 0\n", at(3) + "animated object 'a' has no Flic line before it"},
        {head + "f 0 16 0 0 0 100 CEIL FLOOR STEP STEP\n", at(headLines + 1) + "floor or wall block 'f' has scale 0"},
        {"[Game Ini]\nLevel Width=1\nLevel Length=1\n[TMap]\nW\n", at(5) + "cell side 0 is not positive"},
    };
    for (const Case& c : cases) {
        const std::string text = LoadText(c.text);
        const std::string file = folder.folder() + "LEVEL1.lv";
        // Only the text after the file path is compared; the catalogue text before it differs
        // between cases.
        const size_t split = text.find(file);
        ASSERT_NE(split, std::string::npos) << text;
        EXPECT_EQ(text.substr(split + file.size()), c.expected) << c.text;
        // Clears the reader so the next case starts without the objects or settings of this one.
        levelReader.reset();
    }
}

// The messages name the file as it was opened, spelt as on the disk.
TEST_F(LevelReaderTest, RefusalsStartWithTheNearestCatalogueText) {
    // The refusal text begins with the catalogue message for its kind of fault, followed by the
    // file, line and detail.
    const std::string file = folder.folder() + "LEVEL1.lv";
    EXPECT_EQ(LoadText("[Game Object]\nW 2 2 1 0 0\n"),
              "\nObject W not created " + file + ", line 2: no \"Sprite\" line before this record");
    EXPECT_EQ(LoadText("[Game Ini]\nLevel Width=70\nLevel Length=70\nCell Side=1\n[TMap]\nW\n"),
              "MAX_TPI " + file + ", line 6: a map of 70 x 70 cells does not fit 4356 cells");
    EXPECT_EQ(LoadText("[Palette]\nPalette=SHORTPAL\n"),
              "\nRead error! " + file + ", line 2: palette SHORTPAL holds 100 bytes, fewer than 768");
    // A resource missing from the library gives only the catalogue text, with no file or line.
    EXPECT_EQ(LoadText("[Palette]\nPalette=NOPAL\n"), "\nError resource NOPAL not found");
}

}  // namespace
}  // namespace zttest
