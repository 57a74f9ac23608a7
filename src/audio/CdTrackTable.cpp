/*
 * Fills the music table: defaults first, then cd.dat's numbers over its fields in order, unless
 * the settings disable music.
 */
#include "audio/CdTrackTable.h"

#include <sstream>

#include "audio/AudioState.h"
#include "platform/Paths.h"
#include "startup/Config.h"

CdTrackTable DefaultTrackTable() {
    CdTrackTable table;
    for (int32_t i = 0; i < CdTrackEntries; ++i) {
        const auto track = static_cast<int16_t>(i + 1);
        // For i = 0 this is {1, 0, 0, 2, 0, 0}: track 1 from 0:00 to the start of track 2.
        table.entries[static_cast<size_t>(i)] = CdTrackEntry{track, 0, 0, static_cast<int16_t>(track + 1), 0, 0};
    }
    return table;
}

void ReadTrackTable(std::istream& in, CdTrackTable& table) {
    for (CdTrackEntry& entry : table.entries)
        for (int16_t& field : entry) {
            int16_t value = 0;
            if (!(in >> value)) return;
            field = value;
        }
}

void loadTrackTable() {
    audio.cdOff = config.musicDisabled ? MusicSwitchedOff : platform::MusicOk;
    if (audio.cdOff != platform::MusicOk) return;
    audio.trackTable = DefaultTrackTable();
    // A file that does not open reads as empty text, so the defaults stand.
    std::istringstream file(platform::ReadWholeFile(config.baseFolder + "cd.dat").value_or(""));
    ReadTrackTable(file, audio.trackTable);
}
