#pragma once
// A saved game of a level in play, as a file players may keep and share:
// the tag "ZtSlot", a format version, what a load screen shows (the
// level's name, number and sub-level, the time played, the date), the
// level's file name, the level's state, and a CRC-32 of all of it.
// Layout (little-endian): tag[6] "ZtSlot", version u16, level i32,
// sub-level i32, played ms u32, saved at (seconds since 1970) i64, demo
// position i32 (-1 outside a replay), title (u16 length + bytes), level
// file (u16 length + bytes), picture width and height (u16 each, at most
// 160 x 120) and its 5-6-5 pixels (u16 each, rows top first), state (u32
// length + bytes), CRC-32 u32.

#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t SlotVersion = 1;
// No real save comes near this.
constexpr size_t SlotFileLimit = 16u << 20;

struct SlotContents {
    int32_t level = 0;
    int32_t subLevel = 0;
    uint32_t playedMs = 0;
    int64_t savedAt = 0;
    int32_t demoPosition = -1;
    std::string title;
    std::string levelFile;
    // A small picture of the view when it was saved.
    uint16_t pictureWidth = 0;
    uint16_t pictureHeight = 0;
    std::vector<uint16_t> picture;
    std::vector<uint8_t> state;
};

constexpr uint16_t SlotPictureMostWidth = 160;
constexpr uint16_t SlotPictureMostHeight = 120;

std::vector<uint8_t> EncodeSlot(const SlotContents& slot);
// False with `why` for bytes that are no saved game of this version, are
// cut or damaged.
bool DecodeSlot(const std::vector<uint8_t>& bytes, SlotContents& slot, std::string& why);

uint32_t Crc32(const uint8_t* data, size_t size);
