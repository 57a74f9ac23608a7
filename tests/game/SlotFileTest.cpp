// Slot files: what is written is read back, and a file of another version,
// cut, damaged or claiming more than it holds is refused with its reason.

#include <gtest/gtest.h>

#include "game/SlotFile.h"

namespace zttest {
namespace {

SlotContents Sample() {
    SlotContents slot;
    slot.level = 3;
    slot.subLevel = 1;
    slot.playedMs = 123456;
    slot.savedAt = 1'800'000'000;
    slot.demoPosition = -1;
    slot.title = "The Cellars";
    slot.levelFile = "LEVEL3";
    slot.state = {1, 2, 3, 250, 0, 7};
    return slot;
}

// The bytes with the checksum made right again after a change.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
    const uint32_t crc = Crc32(bytes.data(), bytes.size() - 4);
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
    return bytes;
}

TEST(SlotFileTest, WhatIsWrittenIsReadBack) {
    const SlotContents slot = Sample();
    SlotContents read;
    std::string why;
    ASSERT_TRUE(DecodeSlot(EncodeSlot(slot), read, why)) << why;
    EXPECT_EQ(read.level, 3);
    EXPECT_EQ(read.subLevel, 1);
    EXPECT_EQ(read.playedMs, 123456u);
    EXPECT_EQ(read.savedAt, 1'800'000'000);
    EXPECT_EQ(read.demoPosition, -1);
    EXPECT_EQ(read.title, "The Cellars");
    EXPECT_EQ(read.levelFile, "LEVEL3");
    EXPECT_EQ(read.state, slot.state);
}

TEST(SlotFileTest, FilesThatAreNoSavedGameOfThisVersionAreRefused) {
    const std::vector<uint8_t> good = EncodeSlot(Sample());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* why;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a saved game"});
    cases.push_back({"another tag", good, "not a saved game"});
    cases.back().bytes[0] = 'X';
    cases.push_back({"another version", good, "made by another version"});
    cases.back().bytes[6] = 2;
    for (const size_t cut : {size_t{8}, size_t{20}, good.size() / 2, good.size() - 1})
        cases.push_back({"cut", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(cut)), "damaged or cut"});
    cases.push_back({"a byte changed", good, "damaged or cut"});
    cases.back().bytes[good.size() - 8] ^= 0x40;
    // Sealed again, but claiming a longer state than the file holds.
    std::vector<uint8_t> claims = good;
    claims[good.size() - 4 - 6 - 4] = 0xFF;
    cases.push_back({"a length past the end", Resealed(claims), "damaged or cut"});
    for (const Case& c : cases) {
        SlotContents read = Sample();
        read.level = 99;
        std::string why;
        EXPECT_FALSE(DecodeSlot(c.bytes, read, why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
        EXPECT_EQ(read.level, 99) << c.what << ": nothing is taken from a refused file";
    }
}

}  // namespace
}  // namespace zttest
