/*
 * Builds a small library from a manifest in SetUp, then checks it from several sides. It lists the
 * directory, reads it back through the game's ResourceLibrary in both 16-bit pixel formats,
 * exports PNGs and a contact sheet, extracts raw bytes and runs the check command. It also runs
 * the built program as a separate process. SetUp must write every picture and text before "build"
 * runs, since the manifest names them.
 */
#include <cstdio>

#include "graphics/PixelFormat.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourceLibrary.h"
#include "ZtpackTestSupport.h"

namespace zttest {
namespace {

// Red 4 x 2 wall with a transparent corner; a sequence of two directions
// of two frames: green and blue squares, opaque black in a corner.
class RoundTripTest : public ZtpackTest {
protected:
    void SetUp() override {
        ZtpackTest::SetUp();
        // Colours are 0xRRGGBBAA, so the wall is opaque red with a fully transparent pixel at (0,
        // 0).
        Picture("wall.png", 4, 2, 0xFF0000FF, 0x00000000);
        Picture("g.png", 3, 3, 0x00FF00FF, 0x000000FF);
        Picture("b.png", 2, 3, 0x0000FFFF, 0xFFFFFFFF);
        WriteFile(folder.path() / "notes.txt", "hello");
        WriteFile(folder.path() / "m.txt",
                  "# a small library\n"
                  "sprite Wall wall.png flags=0x48\n"
                  "\n"
                  "flic Ходок angle=180 frames=2 g.png b.png b.png g.png delay=50 offset=3,-4  # walker\n"
                  "raw notes notes.txt\n");
        // An ASSERT in SetUp ends the test, so no test body runs against a missing library.
        ASSERT_EQ(Run({"build", Path("m.txt"), Path("Zt.dat")}).code, 0);
    }
};

TEST_F(RoundTripTest, ListShowsTheDirectory) {
    ToolRun run = Run({"list", Path("Zt.dat")});
    EXPECT_EQ(run.code, 0);
    // 18 bytes plus two bytes for each of the 4 x 2 pixels.
    const int wall = 18 + 4 * 2 * 2;                                  // 34
    // 12 + 4 frames at 10 + two 3x3 frames at 18 + 9*2 + two 2x3 frames at 18 + 6*2 = 12 + 40 + 72
    // + 60.
    const int walker = 12 + 4 * 10 + 2 * (18 + 18) + 2 * (18 + 12);   // 184
    // The first entry starts after 4 bytes and three 270-byte directory entries, at 814. The
    // entries then follow back to back, as the offset column shows.
    const int data = 4 + 3 * 270;
    EXPECT_EQ(run.out, "0\t" + std::to_string(wall) + "\t" + std::to_string(data) + "\tWall\n" +
                           "1\t" + std::to_string(walker) + "\t" + std::to_string(data + wall) + "\tХодок\n" +
                           "2\t5\t" + std::to_string(data + wall + walker) + "\tnotes\n");
}

TEST_F(RoundTripTest, TheGameReadsThePixelsBack) {
    for (int format : {PixelFormat565, PixelFormat555}) {
        SCOPED_TRACE(format);
        pixelFormat = format;
        ResourceLibrary library(Path("Zt.dat"));
        Sprite* wall = getSprite("Wall");
        EXPECT_EQ(wall->width, 4);
        EXPECT_EQ(wall->height, 2);
        EXPECT_EQ(wall->flags, 0x48);
        const uint16_t red = format == PixelFormat565 ? 0xF800 : 0x7C00;
        // The transparent corner encodes to 0. Every other pixel is plain red in the current
        // format.
        EXPECT_EQ(std::vector<uint16_t>(wall->pixels, wall->pixels + 8), std::vector<uint16_t>({0, red, red, red, red, red, red, red}));

        // The game looks the flic up by its stored bytes, not by the manifest's UTF-8 spelling.
        Flic* walker = getFlic("\xD5\xEE\xE4\xEE\xEA");  // "Ходок"
        EXPECT_EQ(walker->angleStep, 180);
        EXPECT_EQ(walker->framesPerDirection, 2);
        ASSERT_EQ(walker->count, 4);
        const uint16_t green = format == PixelFormat565 ? 0x07E0 : 0x03E0;
        const uint16_t blue = 0x001F;
        const uint16_t white = format == PixelFormat565 ? 0xFFFF : 0x7FFF;
        // With angleStep 180, angle 180 selects the second direction.
        FlicFrameInfo frame = frameInfo(walker, 0, 180);  // second direction, first frame: b.png
        EXPECT_EQ(frame.sprite->width, 2);
        // The opaque white corner is 0xFFFF in 565 and 0x7FFF in 555.
        EXPECT_EQ(frame.sprite->pixels[0], white);
        EXPECT_EQ(frame.sprite->pixels[1], blue);
        EXPECT_EQ(frame.x, 3);
        EXPECT_EQ(frame.y, -4);
        EXPECT_EQ(frame.delay, 50);
        frame = frameInfo(walker, 1, 0);  // first direction, second frame: b.png
        EXPECT_EQ(frame.sprite->pixels[5], blue);
        frame = frameInfo(walker, 0, 0);  // g.png: opaque black stays visible
        // Opaque black encodes as 1, not 0, so it is not taken for the transparent key.
        EXPECT_EQ(frame.sprite->pixels[0], 1);
        EXPECT_EQ(frame.sprite->pixels[8], green);
        EXPECT_EQ(frame.sprite->flags, 8);
    }
}

TEST_F(RoundTripTest, ExportGivesBackThePictures) {
    ToolRun run = Run({"export", Path("Zt.dat"), "Wall", Path("wall-out.png")});
    ASSERT_EQ(run.code, 0) << run.err;
    RgbaImage wall;
    ASSERT_EQ(ReadPng(Path("wall-out.png"), wall), "");
    EXPECT_EQ(wall.width, 4);
    // flags 0x48 is not keyed alone: its black is opaque
    EXPECT_EQ(std::vector<uint8_t>(wall.at(0, 0), wall.at(0, 0) + 4), std::vector<uint8_t>({0, 0, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(wall.at(3, 1), wall.at(3, 1) + 4), std::vector<uint8_t>({255, 0, 0, 255}));

    run = Run({"export", Path("Zt.dat"), "Ходок", Path("walker.png")});
    ASSERT_EQ(run.code, 0) << run.err;
    RgbaImage sheet;
    ASSERT_EQ(ReadPng(Path("walker.png"), sheet), "");
    EXPECT_EQ(sheet.width, 6);   // two frames of cells 3 wide
    EXPECT_EQ(sheet.height, 6);  // two directions of cells 3 high
    EXPECT_EQ(std::vector<uint8_t>(sheet.at(1, 1), sheet.at(1, 1) + 4), std::vector<uint8_t>({0, 255, 0, 255}));
    EXPECT_EQ(std::vector<uint8_t>(sheet.at(4, 2), sheet.at(4, 2) + 4), std::vector<uint8_t>({0, 0, 255, 255}));
    EXPECT_EQ(sheet.at(5, 0)[3], 0);  // outside the narrower frame
    // The g.png corner was stored as 1. Decoding repeats the top bits, so blue is 1 << 3 | 1 >> 2
    // = 8.
    EXPECT_EQ(std::vector<uint8_t>(sheet.at(0, 0), sheet.at(0, 0) + 4), std::vector<uint8_t>({0, 0, 8, 255}));  // blue 1

    // A raw entry holds no picture, so export fails with code 1.
    EXPECT_EQ(Run({"export", Path("Zt.dat"), "notes", Path("n.png")}).code, 1);
}

TEST_F(RoundTripTest, ContactSheetHoldsEveryPicture) {
    ToolRun run = Run({"export", Path("Zt.dat"), "--sheet", Path("sheet.png")});
    ASSERT_EQ(run.code, 0) << run.err;
    RgbaImage sheet;
    ASSERT_EQ(ReadPng(Path("sheet.png"), sheet), "");
    int red = 0, green = 0, light = 0;
    for (size_t i = 0; i < sheet.rgba.size(); i += 4) {
        const uint8_t* p = &sheet.rgba[i];
        red += p[0] == 255 && p[1] == 0 && p[2] == 0;
        green += p[0] == 0 && p[1] == 255 && p[2] == 0;
        light += p[0] > 200 && p[1] > 200 && p[2] > 200;  // the names and the white corners
    }
    // The wall has 8 pixels minus its transparent corner, giving 7. Each of the two g.png frames
    // has 9 minus its black corner, giving 16.
    EXPECT_EQ(red, 7);
    EXPECT_EQ(green, 16);
    EXPECT_GT(light, 20);
}

TEST_F(RoundTripTest, ExtractCopiesTheRawBytes) {
    ToolRun run = Run({"extract", Path("Zt.dat"), "notes", Path("out.txt")});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(ReadFile(folder.path() / "out.txt"), "hello");
    // Names are matched with case, so "Notes" does not find "notes".
    run = Run({"extract", Path("Zt.dat"), "Notes", Path("out2.txt")});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "ztpack: Error resource Notes not found\n");
}

TEST_F(RoundTripTest, CheckAcceptsAGoodLibrary) {
    ToolRun run = Run({"check", Path("Zt.dat")});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "0\tsprite\tWall\tok\n1\tflic\tХодок\tok\n2\traw\tnotes\tok\n");
}

TEST_F(RoundTripTest, WavesAndLightTablesAreRecognised) {
    const char wave[] = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x22\x56\0\0\1\0\x08\0data\x04\0\0\0\x80\x81\x82\x83";
    // sizeof counts the literal's closing NUL, so one byte is dropped. The length constructor
    // keeps the embedded zeros.
    WriteFile(folder.path() / "boom.wav", std::string(wave, sizeof wave - 1));
    WriteFile(folder.path() / "grey.pal", std::string(768, '\x40'));
    // The light entry names the palette "grey" built on the line before it.
    WriteFile(folder.path() / "m2.txt", "wave boom boom.wav\npalette grey grey.pal\nlight Light palette=grey fog=255,0,0 strength=50\n");
    ASSERT_EQ(Run({"build", Path("m2.txt"), Path("Zt2.dat")}).code, 0);
    ToolRun run = Run({"check", Path("Zt2.dat")});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "0\twave\tboom\tok\n1\tpalette\tgrey\tok\n2\tlight\tLight\tok\n");
}

TEST_F(RoundTripTest, TheProgramKeepsItsCommandLine) {
    // The shell merges stderr into the pipe, so the output of a failed run would show in the
    // comparison.
    std::string command = std::string(ZTPACK_PROGRAM) + " list " + Path("Zt.dat") + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    EXPECT_EQ(pclose(pipe), 0);
    // Only the first line is compared. It is the same 34-byte wall at offset 814 as in
    // ListShowsTheDirectory.
    EXPECT_EQ(out.substr(0, out.find('\n') + 1), "0\t34\t814\tWall\n");
    std::string missing = std::string(ZTPACK_PROGRAM) + " list " + Path("none.dat") + " 2>/dev/null";
    // std::system returns a wait status, so WEXITSTATUS extracts the exit code of 1 for a missing
    // library.
    EXPECT_EQ(WEXITSTATUS(std::system(missing.c_str())), 1);
}

}  // namespace
}  // namespace zttest
