#include "game/SaveGame.h"

#include "game/GameFlow.h"
#include "game/LevelNames.h"
#include "objects/ObjectsState.h"
#include "resources/FileStream.h"
#include "resources/LittleEndian.h"
#include "startup/Config.h"
#include "world/LevelReader.h"

SaveRecord saveRecord;

namespace {

// The record's fields in file order.
template <typename Record, typename Visit>
void EachField(Record& record, Visit visit) {
    visit(record.level);
    visit(record.subLevel);
    auto& c = record.carryOver;
    visit(c.health);
    visit(c.maxHealth);
    for (auto* table : {&c.held, &c.ammoMax, &c.ammo})
        for (auto& value : *table) visit(value);
    visit(c.currentSlot);
}

// Whether the record names a level there is to play: its number fits the
// 16 bits level names take, and the file of that level and sub-level opens.
bool NamesALevel(const SaveRecord& record) {
    if (record.level < 1 || record.level != static_cast<int16_t>(record.level)) return false;
    return exists(LevelFileName(LevelFileName(record.level, record.subLevel))) != 0;
}

}  // namespace

void EncodeSaveRecord(const SaveRecord& record, uint8_t* bytes) {
    int32_t at = 0;
    EachField(record, [&](int32_t value) {
        PutU32(bytes + at, static_cast<uint32_t>(value));
        at += 4;
    });
}

void DecodeSaveRecord(const uint8_t* bytes, SaveRecord& record) {
    int32_t at = 0;
    EachField(record, [&](int32_t& value) {
        value = GetI32(bytes + at);
        at += 4;
    });
}

std::string SaveFilePath() { return config.savePrefix + ".SAV"; }

int SaveExists() { return exists(SaveFilePath()); }

void SaveGame(int32_t level, int32_t subLevel) {
    saveRecord.level = level;
    saveRecord.subLevel = subLevel;
    if (objects.player != nullptr) objects.player->saveCarryOver(saveRecord.carryOver);
    uint8_t bytes[SaveRecordSize];
    EncodeSaveRecord(saveRecord, bytes);
    FileStream file(SaveFilePath(), StreamWriting);
    file.write(bytes, SaveRecordSize);
    file.close();
}

// A file cut short (a write that failed halfway in an earlier build) or
// naming a level whose file is not there is no save: it would start a
// level that does not exist.
namespace {

// The save file's record, when it is whole and names a level to play.
bool ReadStored(SaveRecord& stored) {
    if (!SaveExists()) return false;
    uint8_t bytes[SaveRecordSize];
    FileStream file(SaveFilePath(), StreamReading);
    if (file.read(bytes, SaveRecordSize) < SaveRecordSize) return false;
    DecodeSaveRecord(bytes, stored);
    file.close();
    return NamesALevel(stored);
}

}  // namespace

bool SaveNamesALevel(int32_t& level) {
    SaveRecord stored;
    if (!ReadStored(stored)) return false;
    level = stored.level;
    return true;
}

int LoadGame() {
    SaveRecord stored;
    if (!ReadStored(stored)) return 0;
    saveRecord = stored;
    if (objects.player != nullptr) objects.player->restoreCarryOver(saveRecord.carryOver);
    game.levelNumber = saveRecord.level;
    game.subLevelNumber = saveRecord.subLevel;
    return 1;
}
