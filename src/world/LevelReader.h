#pragma once
// Reads a level file: sections of keys, object records and character maps.

#include <string>

#include "objects/ObjectRecord.h"
#include "world/LevelDescription.h"

// The reader's state that lives from load to load: the description, the
// record every object line is parsed into, and the current "Sprite" and
// "Sound" of the object section.
struct LevelReaderState {
    LevelDescription description{};
    ObjectRecord record;
    std::string spriteName;
    int16_t spriteNumber = 0;
    bool haveSprite = false;
    std::string soundName;

    // Destroys the objects no world took, then clears everything.
    void reset();
};

extern LevelReaderState levelReader;

// The file of a level: its file name lower-cased, with its extension
// replaced by ".lv"; the folders as given.
std::string LevelFileName(const std::string& name);

// Lower-cases the file name part of `name` in place, reads the level file into `description`
// (cleared first, destroying objects it still held) and creates the object of every record. A failure
// destroys the objects created so far and leaves the description's table
// empty.
void LoadLevelFile(std::string& name, LevelDescription& description);
