#include <zlib.h>

#include <filesystem>

#include "FileBytes.h"
#include "resources/LittleEndian.h"
#include "resources/ResourceLibrary.h"
#include "resources/StoredResources.h"
#include "ZtpackTestSupport.h"
#include "support/AddressSpaceLimit.h"
#include "support/ProgramRun.h"

namespace zttest {
namespace {

class FailuresTest : public ZtpackTest {
protected:
    void SetUp() override {
        ZtpackTest::SetUp();
        Picture("a.png", 2, 2, 0x102030FF, 0x102030FF);
        WriteFile(folder.path() / "broken.png", "\x89PNG\r\n\x1a\nnot really");
        const char wave[] = "RIFF\x04\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x22\x56\0\0\1\0\x08\0";
        WriteFile(folder.path() / "bad.wav", std::string(wave, sizeof wave - 1));
        WriteFile(folder.path() / "good.pal", std::string(768, 'p'));
        WriteFile(folder.path() / "short.pal", std::string(700, 'p'));
    }
    std::string LibraryOf(const std::vector<LibraryItem>& items) {
        Bytes bytes = LibraryFileBytes(items);
        WriteFile(folder.path() / "lib.dat", std::string(bytes.begin(), bytes.end()));
        return Path("lib.dat");
    }
};

struct BadLine {
    std::string line;
    const char* says;  // the reason, after "m.txt:2: "
};

TEST_F(FailuresTest, BuildStopsAtTheFirstBadLine) {
    const BadLine cases[] = {
        {"sprite Wall missing.png", "missing.png"},
        {"sprite Wall broken.png", "broken.png: "},
        {"picture Wall a.png", "unknown kind \"picture\""},
        {"sprite Wä a.png", "name \"Wä\" has no Windows-1251 form"},
        {"sprite Wall a.png flags=big", "flags must be a number from 0 to 65535, not \"big\""},
        {"sprite Wall a.png size=3", "unknown option size for sprite"},
        {"sprite Wall", "sprite takes 1 file"},
        {"flic walk angle=90 frames=1 a.png a.png", "angle 90 with 1 frames a direction needs 4 pictures, not 2"},
        {"flic walk frames=1 a.png", "flic needs angle= and frames="},
        {"flic walk angle=0 frames=1 a.png offset=1", "offset needs 2 numbers"},
        {"light Light palette=none", "no palette none before this line"},
        {"light Light palette=pal fog=1,2", "fog needs 3 numbers"},
        {"palette pal a.png", "a.png: a palette picture has 256 pixels"},
        {"palette pal short.pal", "short.pal: "},
        {"wave boom bad.wav", "bad.wav: no data chunk"},
        {"raw notes none.txt", "cannot read " /* the path */},
        {"raw notes .", "cannot read "},                      // a folder, not a file
        {std::string("palette p2 ") + '\0' + "x", "cannot read "},  // a name cut short at a NUL: the folder
        {"Wall", "entry without a name"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        WriteFile(folder.path() / "m.txt", std::string("palette pal good.pal\n") + c.line + "\n");
        ToolRun run = Run({"build", Path("m.txt"), Path("out.dat")});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err.rfind("ztpack: " + Path("m.txt") + ":2: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "out.dat"));
    }
}

// A PNG whose header claims width x height over the pixels of a 2 x 2
// picture: a file of about seventy bytes, or of `fileBytes` with bytes
// after its end.
std::string ClaimingPng(const std::string& path, uint32_t width, uint32_t height, size_t fileBytes = 0) {
    EXPECT_EQ(WritePng(path, BlankImage(2, 2, 0x102030FF)), "");
    std::string bytes = ReadFile(path);
    const auto put = [&](size_t at, uint32_t value) {
        for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(16, width);  // the header chunk: length, "IHDR", width, height, ..., checksum at 29
    put(20, height);
    put(29, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data() + 12), 17)));
    if (bytes.size() < fileBytes) bytes.resize(fileBytes, '\0');
    WriteFile(path, bytes);
    return path;
}

// A header claiming more than the tool takes, or more than the file can
// hold, is refused from the header: no memory is taken for its pixels.
TEST_F(FailuresTest, APictureIsRefusedFromItsHeaderWhenItCannotBeWhatItClaims) {
    const struct {
        uint32_t width, height;
        size_t fileBytes;
        const char* says;
    } cases[] = {
        {1000000, 1000000, 0, "picture too large"},
        {40000, 1, 0, "picture too large"},
        {32767, 32767, 0, "picture too large"},       // 4 GB of pixels from seventy bytes
        {32767, 32767, 130000, "picture too large"},  // a file that could hold them at one bit a pixel
        {9000, 9000, 20000, "picture too large"},
        {8000, 8000, 0, "Not enough image data"},
        {1000, 100000, 0, "picture too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        RgbaImage image;
        EXPECT_EQ(ReadPng(ClaimingPng(Path("claims.png"), c.width, c.height, c.fileBytes), image, 32767), c.says);
        EXPECT_EQ(image.rgba.capacity(), 0u);
    }
    RgbaImage image;
    EXPECT_EQ(ReadPng(ClaimingPng(Path("claims.png"), 2, 2), image, 32767), "") << "the header made right again";
}

TEST_F(FailuresTest, UsageMistakes) {
    EXPECT_EQ(Run({}).code, 2);
    EXPECT_EQ(Run({"pack"}).code, 2);
    ToolRun run = Run({"list"});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "ztpack: list takes LIB\n");
    EXPECT_EQ(Run({"build", Path("none.txt"), Path("out.dat")}).err, "ztpack: cannot read " + Path("none.txt") + "\n");
}

TEST_F(FailuresTest, MalformedLibrariesAreRefusedWithTheReason) {
    Bytes bytes = LibraryFileBytes({{"a", Bytes(10, 1)}});
    bytes.pop_back();
    WriteFile(folder.path() / "cut.dat", std::string(bytes.begin(), bytes.end()));
    for (const char* command : {"list", "check"}) {
        ToolRun run = Run({command, Path("cut.dat")});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "ztpack: File read error " + Path("cut.dat") + ", entry \"a\": entry 0 runs past the end of the file\n");
        EXPECT_EQ(run.out, "");
    }
    PutU32(bytes.data(), 0xFFFFFFF0);
    WriteFile(folder.path() / "neg.dat", std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(Run({"list", Path("neg.dat")}).err, "ztpack: File read error " + Path("neg.dat") + ": negative entry count -16\n");
}

TEST_F(FailuresTest, CheckNamesEveryBadEntry) {
    Bytes sprite = StoredSpriteBytes(4, 4, 0, std::vector<uint16_t>(16, 7));
    Bytes tooWide = sprite;
    PutU16(tooWide.data(), 5);  // 5 x 4 pixels in 32 bytes
    Bytes flic = StoredFlicBytes(0, 2, {{1, 0, 0, sprite}, {1, 0, 0, sprite}});
    Bytes cutFlic(flic.begin(), flic.end() - 2);
    Bytes wave = ReadFileBytes(Path("bad.wav"));
    Bytes light(90112, 0);
    ToolRun run = Run({"check", LibraryOf({{"good", sprite}, {"wide", tooWide}, {"walk", flic}, {"cut", cutFlic},
                                           {"boom", wave}, {"light", light}, {"pal", Bytes(768, 9)}})});
    EXPECT_EQ(run.code, 1);
    const std::string lib = Path("lib.dat");
    EXPECT_EQ(run.out,
              "0\tsprite\tgood\tok\n"
              "1\tsprite\twide\tBAD: Read error! " + lib + ", entry \"wide\": sprite of 5 x 4 pixels and 32 bytes does not fit in 50 bytes\n"
              "2\tflic\twalk\tok\n"
              "3\tflic\tcut\tBAD: Read error! " + lib + ", entry \"cut\": frame 1 runs past the sequence's 130 bytes\n"
              "4\twave\tboom\tBAD: no data chunk\n"
              "5\tlight\tlight\tBAD: the first shade row is not the palette itself\n"
              "6\tpalette\tpal\tok\n");
    EXPECT_EQ(run.err, "ztpack: 4 of 7 entries are bad\n");
}

// Sequences whose sheets, a cell as large as the largest frame in a column
// for every claimed frame, would be far larger than their bytes: one
// frame 32767 pixels wide and none high claiming 32767 frames a view (a
// thirty-byte entry whose sheet would take 4 GB), and a frame 2 x 64 next
// to one 30000 wide and none high. The sheet shows the frames there are,
// sized by the frames that have pixels.
TEST_F(FailuresTest, ASequenceSheetIsSizedByTheFramesItHas) {
    struct Case {
        const char* name;
        Bytes flic;
        int width, height;
    };
    const Bytes tall = StoredSpriteBytes(2, 64, 0, std::vector<uint16_t>(128, 7));
    const Case cases[] = {
        {"claims", StoredFlicBytes(0, 32767, {{1, 0, 0, StoredSpriteBytes(32767, 0, 0, {})}}), 1, 1},
        {"mixed", StoredFlicBytes(0, 2, {{1, 0, 0, tall}, {1, 0, 0, StoredSpriteBytes(30000, 0, 0, {})}}), 4, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolRun run = Run({"export", LibraryOf({{c.name, c.flic}}), c.name, Path("sheet.png")});
        ASSERT_EQ(run.code, 0) << run.err;
        RgbaImage sheet;
        ASSERT_EQ(ReadPng(Path("sheet.png"), sheet), "");
        EXPECT_EQ(sheet.width, c.width);
        EXPECT_EQ(sheet.height, c.height);
    }
}

// Pictures wider than the contact sheet, that cost a library only a few
// bytes (no rows), no longer widen the whole sheet: they are cut at its
// edge.
TEST_F(FailuresTest, TheContactSheetStaysItsOwnWidth) {
    const Bytes wide = StoredSpriteBytes(32767, 0, 0, {});
    const Bytes picture = StoredSpriteBytes(4, 4, 0, std::vector<uint16_t>(16, 7));
    ToolRun run = Run({"export", LibraryOf({{"wide", wide}, {"small", picture}, {"wider", wide}}), "--sheet", Path("sheet.png")});
    ASSERT_EQ(run.code, 0) << run.err;
    RgbaImage sheet;
    ASSERT_EQ(ReadPng(Path("sheet.png"), sheet), "");
    EXPECT_LE(sheet.width, 1024);
    EXPECT_GT(sheet.height, 3 * 16) << "three rows of labels";
}

// A library that holds more entries than the machine has memory for (a
// sparse one: millions of empty entries) ends every command that opens it
// with an error, not a crash.
TEST_F(FailuresTest, ALibraryTooLargeForMemoryIsAnError) {
    if (!AddressSpaceCanBeLimited()) GTEST_SKIP() << "no address-space limit under the sanitizer";
    constexpr uint32_t Claimed = 8000000;
    Bytes count(LibraryCountSize);
    PutU32(count.data(), Claimed);
    WriteFile(folder.path() / "huge.dat", std::string(count.begin(), count.end()));
    std::filesystem::resize_file(folder.path() / "huge.dat", LibraryCountSize + uintmax_t{Claimed} * StoredEntrySize);
    for (const char* command : {" list ", " check ", " export "}) {
        SCOPED_TRACE(command);
        const std::string sheet = std::string(command) == " export " ? " --sheet " + Path("sheet.png") : "";
        const ProgramRun run = RunProgram("ulimit -v 400000; " + std::string(ZTPACK_PROGRAM) + command + Path("huge.dat") +
                                          sheet + " 2>&1");
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.output, "ztpack: out of memory\n");
    }
}

}  // namespace
}  // namespace zttest
