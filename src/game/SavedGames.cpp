/*
 * Moves slot contents between the running level, memory and files. SaveSlotState captures the
 * level's snapshot with its numbers, play time, demo position, title, level file name and a
 * picture. WriteSlotFile encodes and writes the contents. ReadSlotFile decodes them and checks
 * that the named level file exists under the data folder. ContinueSlot loads the snapshot into the
 * freshly built level and restores the numbers and the demo position.
 */
#include "game/SavedGames.h"

#include <ctime>
#include <optional>

#include "game/DemoCommands.h"
#include "game/GameFlow.h"
#include "game/LevelSnapshot.h"
#include "game/SlotPicture.h"
#include "objects/StateArchive.h"
#include "objects/StatusReport.h"
#include "platform/Paths.h"
#include "resources/FileStream.h"
#include "startup/Config.h"
#include "startup/Messages.h"
#include "world/LevelReader.h"
#include "world/World.h"

namespace {

// A level's file is named in a slot without its folder, so a slot moves
// with its player.
std::string FileNameOf(const std::string& path) {
    // Either slash cuts: "a\b/c" gives "c", and a name with no slash stays whole.
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A slot's level is always looked up in the DATA folder under baseFolder, wherever it was played
// from.
std::string LevelPathOf(const std::string& name) { return config.baseFolder + "DATA\\" + name; }

}  // namespace

// Only ASCII letters, digits, hyphen and underscore pass, and an empty name fails, so a name can
// hold no separator or dot.
bool IsPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!plain) return false;
    }
    return true;
}

void SayInStatusLine(const std::string& text) { Report(&StatusReport::setMessage, text.c_str()); }

std::string SlotFilePath(const std::string& name) { return config.savePrefix + "-" + name + ".ZTS"; }

bool SaveSlotState(SlotContents& slot, std::string& why) {
    // why is set only when false is returned.
    if (game.world == nullptr) {
        why = "no level is played";
        return false;
    }
    try {
        // The snapshot comes first; when it throws, every field of slot keeps its earlier value.
        slot.state = SaveLevelState();
    } catch (const SnapshotRefused& refused) {
        why = refused.what();
        return false;
    }
    slot.level = game.levelNumber;
    slot.subLevel = game.subLevelNumber;
    slot.playedMs = game.levelTime;
    slot.savedAt = static_cast<int64_t>(std::time(nullptr));
    // demoPosition is -1 unless a demo is playing back.
    slot.demoPosition = game.demoMode == DemoPlayback && game.demo != nullptr ? game.demo->position : -1;
    slot.title = game.world->title;
    slot.levelFile = FileNameOf(game.levelFile);
    TakeSlotPicture(slot);
    return true;
}

void WriteSlotFile(const std::string& path, const SlotContents& slot) {
    const std::vector<uint8_t> bytes = EncodeSlot(slot);
    FileStream file(path, StreamWriting);
    file.write(bytes.data(), static_cast<int64_t>(bytes.size()));
    file.close();
}

bool SaveSlotFile(const std::string& path, std::string& why) {
    SlotContents slot;
    if (!SaveSlotState(slot, why)) return false;
    WriteSlotFile(path, slot);
    return true;
}

bool ReadSlotFile(const std::string& path, SlotContents& slot, std::string& why) {
    const std::optional<std::string> file = platform::ReadWholeFile(path);
    if (!file) {
        // A file that exists but cannot be read whole is reported as damaged or cut.
        why = exists(path) ? "damaged or cut" : "no saved game";
        return false;
    }
    if (!DecodeSlot(std::vector<uint8_t>(file->begin(), file->end()), slot, why)) return false;
    // The slot is refused when its level file name is not plain or that level's file is no longer
    // in the data folder.
    if (!IsPlainName(slot.levelFile) || !exists(LevelFileName(LevelPathOf(slot.levelFile)))) {
        why = "its level is not there";
        return false;
    }
    return true;
}

bool ContinueSlot(const SlotContents& slot) {
    try {
        // On a refused snapshot false is returned and the level and sub-level numbers stay
        // unchanged, though the level itself may be half restored.
        LoadLevelState(slot.state.data(), slot.state.size());
    } catch (const SnapshotRefused& refused) {
        LogError("Saved game refused: %s", refused.what());
        return false;
    }
    game.levelNumber = slot.level;
    game.subLevelNumber = slot.subLevel;
    // The demo position is taken back only when a demo exists and the saved value lies in
    // 0..DemoCommandCount-1; otherwise the demo keeps its own position.
    if (game.demo != nullptr && slot.demoPosition >= 0 && slot.demoPosition < DemoCommandCount)
        game.demo->position = slot.demoPosition;
    return true;
}

std::string SlotLevelPath(const SlotContents& slot) { return LevelPathOf(slot.levelFile); }
