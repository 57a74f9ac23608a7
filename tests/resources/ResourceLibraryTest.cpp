/*
 * Checks ResourceLibrary over files built by LibraryFileBytes: a 32-bit entry count, then a
 * directory of fixed-size entries with the name first, the size 256 bytes in and the offset 260
 * bytes in, then the data. A library that opens registers itself in resources.resourceLibrary, and
 * getSprite, getPalette and getFlic look entries up through it; one that fails to open leaves it
 * null. Entries are found by exact name bytes and loaded once into cached game blocks. Those
 * blocks are freed by release, by releaseAll, or when the library goes away.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "graphics/PixelFormat.h"
#include "resources/GameAllocator.h"
#include "resources/LittleEndian.h"
#include "resources/ResourceGetters.h"
#include "resources/ResourceLibrary.h"
#include "ResourcesTestSupport.h"
#include "support/AddressSpaceLimit.h"

namespace zttest {
namespace {

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

class ResourceLibraryTest : public ResourcesTest {
protected:
    std::string Library(const std::vector<LibraryItem>& items) { return WriteBytes("Zt.dat", LibraryFileBytes(items)); }
    std::string EntryText(ResourceLibrary& library, const char* name) {
        // The string takes exactly entry.size bytes, since the stored text has no terminating
        // zero.
        LoadedEntry entry = library.load(name);
        return std::string(static_cast<const char*>(entry.data), static_cast<size_t>(entry.size));
    }
};

TEST_F(ResourceLibraryTest, EmptyLibraryOpensAndFindsNothing) {
    ResourceLibrary library(Library({}));
    EXPECT_EQ(library.count(), 0);
    EXPECT_EQ(resources.resourceLibrary, &library);
    EXPECT_EQ(FailureOf([&] { library.find("Wall"); }), "\nError resource Wall not found");
    EXPECT_EQ(FailureOf([&] { getSprite("Wall"); }), "\nError resource Wall not found");
}

TEST_F(ResourceLibraryTest, FirstOfEqualNamesWinsAndCaseMatters) {
    ResourceLibrary library(Library({{"wall", Text("lower")}, {"Wall", Text("first")}, {"Wall", Text("second")}}));
    // Index 0 is the lower-case "wall", so 1 shows that the first of the two "Wall" entries is
    // found, and its data is what loads.
    EXPECT_EQ(library.find("Wall"), 1);
    EXPECT_EQ(EntryText(library, "Wall"), "first");
    EXPECT_EQ(EntryText(library, "wall"), "lower");
    // Neither a different letter case nor a prefix matches.
    EXPECT_EQ(FailureOf([&] { library.find("WALL"); }), "\nError resource WALL not found");
    EXPECT_EQ(FailureOf([&] { library.find("Wal"); }), "\nError resource Wal not found");
    library.releaseAll();
}

TEST_F(ResourceLibraryTest, NamesAreWindows1251Bytes) {
    const std::string wall = "\xD1\xF2\xE5\xED\xE0";  // "Стена"
    ResourceLibrary library(Library({{wall, Text("bricks")}}));
    EXPECT_EQ(library.find(wall.c_str()), 0);
    // The same word as a UTF-8 literal has other bytes, so it is not found.
    EXPECT_EQ(FailureOf([&] { library.find("Стена"); }).rfind("\nError resource ", 0), 0u);
}

TEST_F(ResourceLibraryTest, LoadingTwiceReadsOnce) {
    std::string path = Library({{"a", Text("first")}});
    ResourceLibrary library(path);
    LoadedEntry first = library.load("a");
    // "first" is the last five bytes of the file, so overwriting them changes only entry "a" on
    // disk.
    std::FILE* file = std::fopen(path.c_str(), "r+b");  // change the data behind the library's back
    std::fseek(file, -5, SEEK_END);
    std::fputs("CHANG", file);
    std::fclose(file);
    LoadedEntry second = library.load("a");
    EXPECT_EQ(second.data, first.data);
    EXPECT_EQ(std::string(static_cast<const char*>(second.data), 5), "first");
    // There are two blocks, the directory and the entry, however often the entry is loaded.
    EXPECT_EQ(resources.liveBlocks, 2);  // directory and one entry
    EXPECT_EQ(library.cached("a", CachedKind::Data), first.data);
    library.release("a");
    EXPECT_EQ(library.cached("a", CachedKind::Data), nullptr);
    // After release the entry is read from the file again, so it shows the new bytes.
    EXPECT_EQ(EntryText(library, "a"), "CHANG");
    library.releaseAll();
    // The block left is the directory. The library frees it when it goes out of scope, before
    // TearDown checks for zero.
    EXPECT_EQ(resources.liveBlocks, 1);
}

TEST_F(ResourceLibraryTest, LargeEntriesLoadWhole) {
    Bytes big(40000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 13);
    ResourceLibrary library(Library({{"big", big}}));
    LoadedEntry entry = library.load("big");
    EXPECT_EQ(entry.size, 40000);
    // 40000 does not fit 16 bits, so shortSize holds it wrapped, 40000 - 65536 = -25536, while
    // size keeps the whole count.
    EXPECT_EQ(entry.shortSize, static_cast<int16_t>(40000));
    EXPECT_TRUE(std::equal(big.begin(), big.end(), static_cast<const uint8_t*>(entry.data)));
    library.releaseAll();
}

TEST_F(ResourceLibraryTest, CallersBufferMustHoldTheEntry) {
    ResourceLibrary library(Library({{"a", Text("12345678")}}));
    char small[4], enough[8];
    EXPECT_EQ(FailureOf([&] { library.load("a", small, sizeof small); }),
              "\nRead error! " + library.path() + ", entry \"a\": 8 bytes do not fit a buffer of 4");
    // With a caller's buffer, the data lands there rather than in a new block.
    EXPECT_EQ(library.load("a", enough, sizeof enough).data, enough);
    EXPECT_EQ(std::string(enough, 8), "12345678");
    // Clears the cache slot that points at the caller's stack buffer, so the library never passes
    // it to freeGame along with its cache.
    library.storeObject("a", nullptr, CachedKind::Data);  // the buffer is the caller's
}

TEST_F(ResourceLibraryTest, ReleasingWhatIsNotLoadedFails) {
    ResourceLibrary library(Library({{"a", Text("x")}}));
    // Nothing is cached for "a", so release passes null to freeGame. freeGame refuses it and
    // lowers the counter, which the increment restores.
    EXPECT_EQ(FailureOf([&] { library.release("a"); }), "\nfreeGame: Free memory error!\nPointer is nil");
    ++resources.liveBlocks;  // the refused free
}

TEST_F(ResourceLibraryTest, StoredObjectsAreFreedWithTheCache) {
    ResourceLibrary library(Library({{"a", Text("x")}, {"b", Text("y")}}));
    void* object = mallocGame(16);
    // Objects are cached per entry and per kind. The library frees a stored object with its cache,
    // so the test never frees this block itself.
    library.storeObject("b", object, CachedKind::Sprite);
    EXPECT_EQ(library.cached("b", CachedKind::Sprite), object);
    EXPECT_EQ(library.cached("a", CachedKind::Sprite), nullptr);
    library.releaseAll();
    EXPECT_EQ(library.cached("b", CachedKind::Sprite), nullptr);
    // Only the directory block is left.
    EXPECT_EQ(resources.liveBlocks, 1);
}

TEST_F(ResourceLibraryTest, SeekToPositionsTheStreamAtTheEntry) {
    ResourceLibrary library(Library({{"a", Text("xyz")}, {"b", Text("hello")}}));
    int32_t size = 0;
    Stream& stream = library.seekTo("b", size);
    char bytes[5];
    // seekTo leaves the stream at the start of the entry's data and reports its size, so one read
    // of size bytes returns the whole entry.
    stream.read(bytes, size);
    EXPECT_EQ(size, 5);
    EXPECT_EQ(std::string(bytes, 5), "hello");
}

TEST_F(ResourceLibraryTest, PalettesBecomeSixBit) {
    Bytes palette(768, 0xFC);
    palette[3] = 0x81;
    ResourceLibrary library(Library({{"pal", palette}, {"short", Bytes(767, 1)}}));
    uint8_t* bytes = getPalette("pal");
    // Each byte is shifted right by 2, so 0xFC becomes 0x3F and 0x81 becomes 0x20. The 767-byte
    // entry, one short of 768, is refused.
    EXPECT_EQ(bytes[0], 0x3F);
    EXPECT_EQ(bytes[3], 0x20);
    EXPECT_EQ(bytes[767], 0x3F);
    EXPECT_EQ(FailureOf([] { getPalette("short"); }),
              "\nRead error! " + library.path() + ", entry \"short\": 767 bytes are too few for a palette");
}

TEST_F(ResourceLibraryTest, SpritesAreReadOnceAndConvertedOnce) {
    pixelFormat = PixelFormat555;
    ResourceLibrary library(Library({{"pic", StoredSpriteBytes(2, 1, 8, {0xFFFF, 0xF800})}}));
    Sprite* sprite = getSprite("pic");
    EXPECT_EQ(getSprite("pic"), sprite);
    // In 555 format the stored 565 pixels are converted at load: 0xFFFF to 0x7FFF and 0xF800 to
    // 0x7C00.
    EXPECT_EQ(sprite->pixels[0], 0x7FFF);
    EXPECT_EQ(sprite->pixels[1], 0x7C00);
    setEffect(sprite, 0x40, 30, 12);
    // releaseAll drops the cached sprite, so the next getSprite reads it again. The effect set on
    // the old sprite is gone: period is 1, phase 0, flags the stored 8, and the pixels are
    // converted only once.
    library.releaseAll();
    sprite = getSprite("pic");
    EXPECT_EQ(sprite->pixels[0], 0x7FFF);
    EXPECT_EQ(sprite->flags, 8);
    EXPECT_EQ(sprite->period, 1);
    EXPECT_EQ(sprite->phase, 0);
}

TEST_F(ResourceLibraryTest, SpritesKeep565WhenTheDisplayUsesIt) {
    pixelFormat = PixelFormat565;
    ResourceLibrary library(Library({{"pic", StoredSpriteBytes(1, 1, 0, {0xF800})}}));
    // With the display in 565, the stored pixels are left as they are.
    EXPECT_EQ(getSprite("pic")->pixels[0], 0xF800);
}

TEST_F(ResourceLibraryTest, SequencesComeKeyedAndConverted) {
    pixelFormat = PixelFormat555;
    std::vector<StoredFrame> frames = {{5, 1, 2, StoredSpriteBytes(1, 1, 0x40, {0xFFFF})}};
    ResourceLibrary library(Library({{"walk", StoredFlicBytes(0, 1, frames)}}));
    Flic* flic = getFlic("walk");
    EXPECT_EQ(getFlic("walk"), flic);
    EXPECT_EQ(flic->frames[0].sprite->pixels[0], 0x7FFF);
    // The frame's stored flags 0x40 come out as 8.
    EXPECT_EQ(flic->frames[0].sprite->flags, 8);
    // There are two blocks, the directory and one for the sequence with its frame.
    EXPECT_EQ(resources.liveBlocks, 2);
}

TEST_F(ResourceLibraryTest, BadEntriesAreNamedByTheGetters) {
    Bytes sprite = StoredSpriteBytes(4, 4, 0, std::vector<uint16_t>(16, 1));
    sprite.resize(20);
    ResourceLibrary library(Library({{"pic", sprite}, {"walk", Bytes(6, 0)}}));
    // 4 x 4 pixels need 32 bytes, more than the 20-byte entry holds. So the sprite is refused, and
    // nothing is cached for it.
    EXPECT_EQ(FailureOf([] { getSprite("pic"); }),
              "\nRead error! " + library.path() +
                  ", entry \"pic\": sprite of 4 x 4 pixels and 32 bytes does not fit in 20 bytes");
    EXPECT_EQ(FailureOf([] { getFlic("walk"); }),
              "\nRead error! " + library.path() + ", entry \"walk\": 6 bytes are too few for a sequence");
    EXPECT_EQ(library.cached("pic", CachedKind::Sprite), nullptr);
}

TEST_F(ResourceLibraryTest, MissingLibraryFileRaisesOpenError) {
    // A missing file fails in the constructor, so no library is registered.
    EXPECT_EQ(FailureOf([&] { ResourceLibrary library(folder.folder() + "none.dat"); }),
              "\nFile open error " + folder.folder() + "none.dat");
    EXPECT_EQ(resources.resourceLibrary, nullptr);
}

// One way to damage a library file, and the text the failure should carry after the file path.
struct Corruption {
    const char* what;
    std::function<void(Bytes&)> damage;
    const char* detail;  // what the failure says after the library's name
};

// A library of two entries, "a" (3 bytes) and "b" (5 bytes), damaged in
// one way each.
TEST_F(ResourceLibraryTest, MalformedLibrariesAreRejected) {
    // entryB is where the directory entry for "b" starts: its size is 256 bytes in and its offset
    // 260.
    const size_t entryB = LibraryCountSize + StoredEntrySize;
    // Count and directory failures name only the file, while a bad entry is also named with its
    // index. 0xFFFFFFFE is a size of -2 and 0x80000000 a negative offset. A count of 0x7FFFFFFF is
    // refused like 3, as a directory longer than the file.
    const Corruption cases[] = {
        {"no count", [](Bytes& b) { b.resize(3); }, ": the file ends before the entry count"},
        {"negative count", [](Bytes& b) { PutU32(b.data(), 0xFFFFFFFF); }, ": negative entry count -1"},
        {"directory past the end", [](Bytes& b) { PutU32(b.data(), 3); },
         ": the directory of 3 entries runs past the end of the file"},
        {"huge count", [](Bytes& b) { PutU32(b.data(), 0x7FFFFFFF); },
         ": the directory of 2147483647 entries runs past the end of the file"},
        {"directory cut", [](Bytes& b) { b.resize(LibraryCountSize + StoredEntrySize + 100); },
         ": the directory of 2 entries runs past the end of the file"},
        {"negative size", [&](Bytes& b) { PutU32(b.data() + entryB + 256, 0xFFFFFFFE); },
         ", entry \"b\": entry 1 has a negative size or offset"},
        {"negative offset", [&](Bytes& b) { PutU32(b.data() + entryB + 260, 0x80000000); },
         ", entry \"b\": entry 1 has a negative size or offset"},
        {"data past the end", [](Bytes& b) { b.pop_back(); }, ", entry \"b\": entry 1 runs past the end of the file"},
        {"size past the end", [&](Bytes& b) { PutU32(b.data() + entryB + 256, 0x7FFFFFFF); },
         ", entry \"b\": entry 1 runs past the end of the file"},
        {"offset past the end", [&](Bytes& b) { PutU32(b.data() + entryB + 260, 0x7FFFFFFF); },
         ", entry \"b\": entry 1 runs past the end of the file"},
        {"name without an end", [&](Bytes& b) { std::fill_n(b.data() + entryB, ResourceNameSize, 'n'); },
         ", entry \"" /* 255 n */},
    };
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = LibraryFileBytes({{"a", Text("abc")}, {"b", Text("hello")}});
        c.damage(bytes);
        std::string path = WriteBytes("bad.dat", bytes);
        std::string text = FailureOf([&] { ResourceLibrary library(path); });
        // Only the start of the text is checked: the read error, the path and the case's detail.
        EXPECT_EQ(text.rfind("\nFile read error " + path + c.detail, 0), 0u) << text;
        EXPECT_EQ(resources.resourceLibrary, nullptr);
    }
}

// A library that says it holds millions of entries, their directory all
// zeros (empty names, no data) but for one bad entry: it is refused at
// that entry with nothing allocated for the entries claimed, in a process
// that could not hold them all.
TEST_F(ResourceLibraryTest, AClaimedCountCostsNothingBeforeItsEntriesAreRead) {
    // Skipped where the address space cannot be capped.
    if (!AddressSpaceCanBeLimited()) GTEST_SKIP() << "no address-space limit under the sanitizer";
    constexpr uint32_t Claimed = 8000000;
    for (const uint32_t bad : {1u, 1000u}) {
        SCOPED_TRACE(bad);
        // Only the count and the first bad + 1 entries are written, and entry bad gets a size of
        // -2.
        Bytes bytes(LibraryCountSize + size_t{bad + 1} * StoredEntrySize, 0);
        PutU32(bytes.data(), Claimed);
        PutU32(bytes.data() + LibraryCountSize + size_t{bad} * StoredEntrySize + 256, 0xFFFFFFFE);
        const std::string path = WriteBytes("Zt.dat", bytes);
        // The file is then grown with zeros to the length the claimed count needs. The directory
        // length check therefore passes, and reading reaches the bad entry.
        std::filesystem::resize_file(path, LibraryCountSize + uintmax_t{Claimed} * StoredEntrySize);
        // EXPECT_EXIT runs the block in a child process capped at 256 << 20 bytes. The child
        // prints the failure and exits with 1. The failure must name the bad entry, so getting
        // there needed no room for all 8000000 entries.
        EXPECT_EXIT(
            {
                LimitAddressSpace(uint64_t{256} << 20);
                std::fputs(FailureOf([&] { ResourceLibrary library(path); }).c_str(), stderr);
                std::exit(1);
            },
            testing::ExitedWithCode(1), "entry " + std::to_string(bad) + " has a negative size or offset");
    }
}

TEST_F(ResourceLibraryTest, EntriesMayShareData) {
    Bytes bytes = LibraryFileBytes({{"a", Text("shared")}, {"b", Text("other!")}});
    const size_t entryB = LibraryCountSize + StoredEntrySize;
    // Entry b's offset is set to a's, so b reads the six bytes of "shared".
    PutU32(bytes.data() + entryB + 260, GetU32(bytes.data() + LibraryCountSize + 260));
    ResourceLibrary library(WriteBytes("Zt.dat", bytes));
    EXPECT_EQ(EntryText(library, "b"), "shared");
    // Each entry still gets its own block, even when both entries point at the same bytes.
    EXPECT_NE(library.load("a").data, library.load("b").data);
    library.releaseAll();
}

}  // namespace
}  // namespace zttest
