#pragma once
// Which track each screen plays, written as the game's "cd.dat".

#include <string>

#include "audio/CdTrackTable.h"

// The menu plays track 1 and level n track n + 1, each whole: from its
// start to the start of the next track, which plays to the end of the file
// even when no next track exists. Levels past the last level track (up to
// the table's end at level 10) go round the level tracks again, so that
// every level the table covers has music and none turns it off for the
// rest of the run by asking for a missing track.
CdTrackTable MusicTrackTable(int tracks);

// The table as "cd.dat": one entry a line, a space between its six numbers.
std::string TrackTableText(const CdTrackTable& table);
