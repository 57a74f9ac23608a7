#pragma once
// The resource library the level fixtures name: small pictures, step and
// animation sequences, a palette and a light resource.

#include <string>
#include <vector>

#include "resources/StoredResources.h"
#include "world/LightTables.h"

namespace zttest {

inline Bytes Picture(int16_t width, int16_t height, uint16_t colour) {
    return StoredSpriteBytes(width, height, 0, std::vector<uint16_t>(static_cast<size_t>(width * height), colour));
}

// A single-view sequence of `frames` frames, frame i lasting 100 * (i + 1) ms.
inline Bytes Sequence(int frames) {
    std::vector<StoredFrame> stored;
    for (int i = 0; i < frames; ++i)
        stored.push_back(StoredFrame{static_cast<int16_t>(100 * (i + 1)), static_cast<int16_t>(i), static_cast<int16_t>(-i),
                                     Picture(8, static_cast<int16_t>(8 + i), static_cast<uint16_t>(i + 1))});
    return StoredFlicBytes(0, static_cast<int16_t>(frames), stored);
}

// Eight views of one frame each, view v 10 + v pixels wide.
inline Bytes EightViews() {
    std::vector<StoredFrame> stored;
    for (int v = 0; v < 8; ++v)
        stored.push_back(StoredFrame{100, 0, 0, Picture(static_cast<int16_t>(10 + v), 16, static_cast<uint16_t>(v))});
    return StoredFlicBytes(45, 1, stored);
}

inline std::vector<LibraryItem> LevelLibraryItems() {
    return {
        {"WALL", Picture(64, 64, 0x1111)},
        {"FLOOR", Picture(32, 32, 0x2222)},
        {"CEIL", Picture(32, 32, 0x3333)},
        {"DOOR", Picture(48, 40, 0x4444)},
        {"THING", Picture(20, 30, 0x5555)},
        {"\xCA\xCF\xCE\xD2\xCE\xCB\xCE\xCA" "3", Picture(16, 16, 0x6666)},  // "КПОТОЛОК3"
        {"\xCA\xCF\xCE\xCB" "3", Picture(16, 16, 0x7777)},                  // "КПОЛ3"
        {"KSTE2", Sequence(2)},
        {"STEP", Sequence(2)},
        {"ANIM", Sequence(3)},
        {"VIEWS", EightViews()},
        {"PAL", Bytes(768, 0x40)},
        {"GAMEP1", Bytes(768, 0x30)},  // the palette a viewed level is shown with
        {"SHORTPAL", Bytes(100, 0)},
        {"LIGHT", Bytes(static_cast<size_t>(LightResourceBytes), 7)},
    };
}

inline Bytes LevelLibraryBytes() { return LibraryFileBytes(LevelLibraryItems()); }

}  // namespace zttest
