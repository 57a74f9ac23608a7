#pragma once
// Process-wide state of the audio subsystem: the running sound system, the
// level's sounds by name, the music's track table and whether music is off.

#include <cstdint>

#include "audio/CdTrackTable.h"
#include "audio/SoundRegistry.h"
#include "platform/Platform.h"

class SoundSystem;

// What `cdOff` holds when the settings switch music off.
constexpr int32_t MusicSwitchedOff = 1;

struct AudioState {
    SoundSystem* soundSystem = nullptr;  // set while sound is on
    SoundRegistry registry;
    CdTrackTable trackTable;
    // MusicOk while music may play; else why not: MusicSwitchedOff (also
    // until start-up has read the settings) or the error of the music
    // operation that failed.
    int32_t cdOff = MusicSwitchedOff;

    void reset() { *this = AudioState{}; }
};

extern AudioState audio;
