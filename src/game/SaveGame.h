#pragma once
// The one save slot: a 140-byte record, written when a level is completed
// and read at the start of every later level and by the menu's load game.
// Layout (little-endian 32-bit fields): level, sub-level, then the player's
// carry-over: health, maximum health, ten weapon-held marks, ten
// ammunition limits, ten ammunition counts, the weapon slot in hand.

#include <cstdint>
#include <string>

#include "objects/Player.h"

constexpr int32_t SaveRecordSize = 140;

struct SaveRecord {
    int32_t level = 0;
    int32_t subLevel = 0;
    PlayerCarryOver carryOver;
};

// The process-wide record: fields a save does not write keep their values.
extern SaveRecord saveRecord;

void EncodeSaveRecord(const SaveRecord& record, uint8_t* bytes);
// Reads the record from its 140 bytes.
void DecodeSaveRecord(const uint8_t* bytes, SaveRecord& record);

// "SAVE\ZT.SAV" beside the program.
std::string SaveFilePath();
int SaveExists();
void SaveGame(int32_t level, int32_t subLevel);
// 1 with the level and sub-level numbers set (and the player's carry-over
// restored when a player exists); 0, changing nothing, without a save file
// or when the level and sub-level it names cannot be opened.
int LoadGame();
// Whether load game would load, and the level it would start; nothing
// changes.
bool SaveNamesALevel(int32_t& level);
