#pragma once
// The table of music stretches: entry 0 for the menu, entry n for level n.
// "cd.dat" beside the program may replace it: up to 66 signed decimal
// numbers separated by white space, six an entry in table order (start
// track, minute, second, end track, minute, second); reading stops at the
// end of the file or at the first thing that is not a number (a value
// outside 16 bits counts as one), and every field not read keeps its
// default.

#include <array>
#include <cstdint>
#include <istream>

constexpr int32_t CdTrackEntries = 11;
constexpr int32_t CdTrackFields = 6;

// Start track, minute, second; end track, minute, second.
using CdTrackEntry = std::array<int16_t, CdTrackFields>;

struct CdTrackTable {
    std::array<CdTrackEntry, CdTrackEntries> entries{};
};

// Entry i plays the whole of track i + 1: from it at 0:00 to track i + 2.
CdTrackTable DefaultTrackTable();

// Reads numbers over the table's fields in order, as from "cd.dat".
void ReadTrackTable(std::istream& in, CdTrackTable& table);

// At start-up, once the settings are read: music is off for the run when
// they disable it; otherwise the table is the defaults, then "cd.dat" from
// the base folder when it opens.
void loadTrackTable();
