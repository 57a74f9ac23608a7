/*
 * Runs the music device through audio.cdOff: each call does nothing unless it is MusicOk, and each
 * open, play or close stores its result there, so any failure turns music off until loadTrackTable
 * resets it.
 */
#include "audio/CdMusic.h"

#include <string>

#include "audio/AudioState.h"
#include "startup/Config.h"
#include "startup/Messages.h"

namespace {

constexpr uint32_t OpenRetryMs = 2000;
constexpr uint32_t OpenPauseMs = 100;
constexpr int UnknownErrorMessage = 64;

// Under "Debug" only: the platform's text of the error under the name of
// the command that failed, or "Unknown error" under "MCI ERROR".
void Report(int32_t error, const char* command) {
    // Boxes appear only with the Debug setting; the failure is stored either way.
    if (config.debug == 0) return;
    auto& machine = platform::Get();
    const std::string text = machine.musicErrorText(error);
    if (text.empty())
        machine.messageBox(0, MessageText(UnknownErrorMessage), "MCI ERROR", platform::MessageBoxIcon::Warning);
    else
        machine.messageBox(0, text, command, platform::MessageBoxIcon::Warning);
}

// The music is off from now on unless the command succeeded.
void Take(int32_t result, const char* command) {
    audio.cdOff = result;
    if (result != platform::MusicOk) Report(result, command);
}

int32_t OpenWithRetries() {
    auto& machine = platform::Get();
    const std::string folder = config.baseFolder + "music\\";
    const uint32_t first = machine.tickCountMs();
    int32_t result = machine.openMusic(folder);
    // The unsigned tick difference stays right across wraparound; with 100 ms pauses the device
    // gets about twenty tries in two seconds.
    while (result != platform::MusicOk && machine.tickCountMs() - first < OpenRetryMs) {
        machine.sleepMs(OpenPauseMs);
        result = machine.openMusic(folder);
    }
    return result;
}

}  // namespace

void openCd() {
    if (audio.cdOff == platform::MusicOk) Take(OpenWithRetries(), "MCI_OPEN");
}

void playMusic(int32_t entry) {
    // Negative entries and those from 11 up return before indexing the table.
    if (audio.cdOff != platform::MusicOk || entry < 0 || entry >= CdTrackEntries) return;
    const CdTrackEntry& e = audio.trackTable.entries[static_cast<size_t>(entry)];
    const platform::MusicStretch stretch{e[0], e[1], e[2], e[3], e[4], e[5]};
    Take(platform::Get().playMusic(stretch), "MCI_PLAY");
}

void closeCd() {
    if (audio.cdOff != platform::MusicOk) return;
    auto& machine = platform::Get();
    machine.stopMusic();
    // A failed close stores its error without a report, so later openCd calls do nothing.
    audio.cdOff = machine.closeMusic();
}
