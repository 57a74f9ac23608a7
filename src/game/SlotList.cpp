/*
 * Builds the lists of slot entries that the save and load screens show, and each entry's one-line
 * label. Each quick, auto or numbered entry reads its slot file at once; a missing or unreadable
 * file just leaves the entry absent. The level-end entry is told apart by its empty name.
 */
#include "game/SlotList.h"

#include <cstdio>
#include <ctime>

#include "game/SaveGame.h"
#include "game/SavedGames.h"
#include "resources/FileStream.h"

namespace {

SlotEntry SlotNamed(const std::string& name) {
    SlotEntry entry;
    entry.name = name;
    std::string why;
    // The reason is dropped: a missing file and a damaged one both show as empty.
    entry.present = ReadSlotFile(SlotFilePath(name), entry.contents, why);
    return entry;
}

void AddNumbered(std::vector<SlotEntry>& entries) {
    // Names "1" to "8", appended after whatever the list already holds.
    for (int32_t n = 1; n <= NumberedSlots; ++n) entries.push_back(SlotNamed(std::to_string(n)));
}

// The level-end save, when there is one that names a level to play.
SlotEntry LevelEndSave() {
    SlotEntry entry;
    // The name stays empty, which is how SlotLabel recognises this entry.
    entry.present = SaveNamesALevel(entry.level);
    return entry;
}

// Whole seconds as minutes and seconds, with minutes not capped: 245000 ms gives "4:05", 3725000
// ms gives "62:05".
std::string Played(uint32_t ms) {
    const uint32_t seconds = ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
    return text;
}

std::string Date(int64_t savedAt) {
    const auto when = static_cast<std::time_t>(savedAt);
    std::tm parts{};
    // UTC; a time gmtime_r cannot convert gives an empty date.
    if (gmtime_r(&when, &parts) == nullptr) return "";
    char text[32];
    std::strftime(text, sizeof text, "%d %b %H:%M", &parts);
    return text;
}

std::string Shown(const std::string& name) {
    if (name == QuickSlot) return "Quick";
    if (name == AutoSlot) return "Auto";
    return name;
}

}  // namespace

std::vector<SlotEntry> SlotsToSave() {
    std::vector<SlotEntry> entries;
    AddNumbered(entries);
    return entries;
}

std::vector<SlotEntry> SlotsToLoad() {
    // Load order is level end, quick, auto, then 1 to 8, eleven lines in all; a chosen index
    // refers to this order.
    std::vector<SlotEntry> entries{LevelEndSave(), SlotNamed(QuickSlot), SlotNamed(AutoSlot)};
    AddNumbered(entries);
    return entries;
}

std::string SlotLabel(const SlotEntry& entry) {
    if (entry.name.empty())
        return entry.present ? "Level end  level " + std::to_string(entry.level) : "Level end  none";
    if (!entry.present) return Shown(entry.name) + "  empty";
    const SlotContents& slot = entry.contents;
    // An untitled slot reads "Level".
    const std::string title = slot.title.empty() ? "Level" : slot.title;
    return Shown(entry.name) + "  " + title + "  L" + std::to_string(slot.level) + "  " + Played(slot.playedMs) + "  " +
           Date(slot.savedAt);
}
