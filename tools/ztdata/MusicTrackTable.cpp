/*
 * Builds the cd.dat table, giving entry 0 track 1 and cycling the other entries over the level
 * tracks, and writes it out as lines of numbers.
 */
#include "MusicTrackTable.h"

CdTrackTable MusicTrackTable(int tracks) {
    CdTrackTable table;
    const int levelTracks = tracks - 1;
    for (int entry = 0; entry < CdTrackEntries; ++entry) {
        // With 6 tracks there are 5 level tracks: entry 1 plays 2, entry 5 plays 6 and entry 6
        // goes round to 2.
        const int track = entry == 0 ? 1 : 2 + (entry - 1) % levelTracks;
        table.entries[static_cast<size_t>(entry)] =
            CdTrackEntry{static_cast<int16_t>(track), 0, 0, static_cast<int16_t>(track + 1), 0, 0};
    }
    return table;
}

std::string TrackTableText(const CdTrackTable& table) {
    std::string text;
    for (const CdTrackEntry& entry : table.entries) {
        for (size_t field = 0; field < entry.size(); ++field)
            text += (field == 0 ? "" : " ") + std::to_string(entry[field]);
        text += "\n";
    }
    return text;
}
