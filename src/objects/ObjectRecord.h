#pragma once
// The parsed head of one "Game Object" record of a level file, handed to
// createObject. The level reader reuses one record for every line, so a
// field a line does not supply keeps the previous record's value.

#include <cstdint>
#include <memory>

#include "audio/Sound.h"
#include "resources/Flic.h"
#include "resources/Sprite.h"

constexpr uint16_t InitialRecordFlags = 24;

struct ObjectRecord {
    int16_t kind = 0;
    char code = 0;
    int16_t scale = 0;
    int16_t elevation = 0;
    Sprite* picture = nullptr;      // from the last "Sprite" line
    Flic* flic = nullptr;           // from the last "Flic" line
    std::unique_ptr<Sound> sound;   // made for this record; taken by the object
    uint16_t flags = InitialRecordFlags;
    int16_t mapMark = 0;
};
