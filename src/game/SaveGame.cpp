#include "game/SaveGame.h"

#include <algorithm>

#include "game/GameFlow.h"
#include "objects/ObjectsState.h"
#include "resources/FileStream.h"
#include "resources/LittleEndian.h"
#include "startup/Config.h"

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

}  // namespace

void EncodeSaveRecord(const SaveRecord& record, uint8_t* bytes) {
    int32_t at = 0;
    EachField(record, [&](int32_t value) {
        PutU32(bytes + at, static_cast<uint32_t>(value));
        at += 4;
    });
}

void DecodeSaveRecord(const uint8_t* bytes, int64_t size, SaveRecord& record) {
    // The bytes go over the record's own, so a field the end cuts through
    // takes the bytes there are.
    uint8_t merged[SaveRecordSize];
    EncodeSaveRecord(record, merged);
    std::copy_n(bytes, std::clamp<int64_t>(size, 0, SaveRecordSize), merged);
    int32_t at = 0;
    EachField(record, [&](int32_t& value) {
        value = GetI32(merged + at);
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

int LoadGame() {
    if (!SaveExists()) return 0;
    uint8_t bytes[SaveRecordSize];
    FileStream file(SaveFilePath(), StreamReading);
    const int64_t read = file.read(bytes, SaveRecordSize);
    DecodeSaveRecord(bytes, std::clamp<int64_t>(read, 0, SaveRecordSize), saveRecord);
    if (objects.player != nullptr) objects.player->restoreCarryOver(saveRecord.carryOver);
    game.levelNumber = saveRecord.level;
    game.subLevelNumber = saveRecord.subLevel;
    file.close();
    return 1;
}
