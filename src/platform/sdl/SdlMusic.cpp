/*
 * Plays numbered track files as the tracks of a disc through SDL_mixer. open finds the folder's
 * tracks and takes a hold on the shared mixer. play stops whatever is playing, records where the
 * stretch ends and starts its first track at its start second. poll moves to the next track when
 * the mixer's thread reports an end, and halts once the end track reaches its end second. halt
 * frees the loaded music and clears the track state, and mixer failures keep the mixer's own text
 * for errorText.
 */
#include "platform/sdl/SdlMusic.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/Paths.h"
#include "platform/sdl/SdlMixer.h"

namespace platform {
namespace {

constexpr int32_t FirstTrack = 1;
constexpr int32_t LastTrack = 99;

// Set by the mixer's thread when a track has played to its end.
std::atomic<bool> trackEnded{false};

// Runs on the mixer's thread, so it only sets the atomic flag and poll does the work.
void SDLCALL OnTrackEnded() { trackEnded = true; }

double Seconds(int32_t minute, int32_t second) {
    // A negative time clamps to 0; for example, minute 0 and second -5 give 0.
    return std::max(0.0, 60.0 * minute + second);
}

}  // namespace

int32_t SdlMusic::open(const std::string& folder) {
    close();
    folder_ = folder;
    bool anyTrack = false;
    // One track anywhere from 01 to 99 is enough, and the scan stops at the first one found.
    for (int32_t track = FirstTrack; track <= LastTrack && !anyTrack; ++track) anyTrack = !trackFile(track).empty();
    if (!anyTrack) return NoTracks;
    if (!OpenMixer()) return mixerFailure(NoDevice);
    Mix_HookMusicFinished(OnTrackEnded);
    open_ = true;
    return MusicOk;
}

int32_t SdlMusic::play(const MusicStretch& stretch) {
    if (!open_) return NotOpen;
    halt();
    const double startSecond = Seconds(stretch.startMinute, stretch.startSecond);
    endTrack_ = stretch.endTrack;
    endSecond_ = Seconds(stretch.endMinute, stretch.endSecond);
    if (trackFile(stretch.startTrack).empty()) return NoSuchTrack;
    // For example, a start on track 3 at 10 s with the end on track 3 at 5 s ends before it
    // starts, so nothing plays, yet MusicOk is returned.
    const bool endsAfterStart =
        endTrack_ > stretch.startTrack || (endTrack_ == stretch.startTrack && endSecond_ > startSecond);
    return endsAfterStart ? startTrack(stretch.startTrack, startSecond) : MusicOk;
}

int32_t SdlMusic::stop() {
    if (!open_) return NotOpen;
    halt();
    return MusicOk;
}

int32_t SdlMusic::close() {
    if (!open_) return NotOpen;
    halt();
    Mix_HookMusicFinished(nullptr);
    CloseMixer();
    open_ = false;
    return MusicOk;
}

std::string SdlMusic::errorText(int32_t error) const {
    std::string text;
    switch (error) {
        case NoTracks: text = "No music tracks in the folder"; break;
        case NoSuchTrack: text = "No such music track"; break;
        case NotOpen: text = "The music device is not open"; break;
        case NoDevice: text = "No sound output for the music"; break;
        case CannotPlay: text = "The music track cannot be played"; break;
        default: return "";
    }
    // The mixer's detail is added only for the code of the latest mixer failure; unknown codes
    // give "".
    return error == failure_ && !failureDetail_.empty() ? text + ": " + failureDetail_ : text;
}

void SdlMusic::poll() {
    if (track_ == 0) return;
    if (trackEnded.exchange(false))
        nextTrack();
    else if (track_ == endTrack_ && position() >= endSecond_)
        halt();
}

std::string SdlMusic::trackFile(int32_t track) const {
    if (track < FirstTrack || track > LastTrack) return "";
    char name[16];
    // For example, track 7 gives "track07", which is joined straight onto folder_; the first
    // extension found wins.
    std::snprintf(name, sizeof name, "track%02d", static_cast<int>(track));
    for (const char* extension : {".ogg", ".flac", ".wav"}) {
        const std::string file = folder_ + name + extension;
        if (FileExists(file)) return NativePath(file);
    }
    return "";
}

int32_t SdlMusic::startTrack(int32_t track, double fromSecond) {
    const std::string file = trackFile(track);
    if (file.empty()) return NoSuchTrack;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) return mixerFailure(CannotPlay);
    // Plays the track once, with no loops and no fade, from fromSecond.
    if (Mix_FadeInMusicPos(music, 0, 0, fromSecond) != 0) {
        Mix_FreeMusic(music);
        return mixerFailure(CannotPlay);
    }
    music_ = music;
    track_ = track;
    startSecond_ = fromSecond;
    startedAtMs_ = SDL_GetTicks();
    return MusicOk;
}

// The track playing has ended: the next one follows unless the stretch ends
// at or before its start.
void SdlMusic::nextTrack() {
    const int32_t next = track_ + 1;
    halt();
    // For example, with the end on track 5 at 0 s, the end of track 4 starts nothing.
    if (next < endTrack_ || (next == endTrack_ && endSecond_ > 0)) startTrack(next, 0);
}

void SdlMusic::halt() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    track_ = 0;
    // Cleared after halting, so an end reported for the stopped track is not taken by the next
    // poll as the new track's end.
    trackEnded = false;
}

// Where the decoder is, or, for a format that cannot tell, the time since
// the track started.
double SdlMusic::position() const {
    const double decoded = Mix_GetMusicPosition(music_);
    // The mixer gives a negative position for a format that cannot tell.
    return decoded >= 0 ? decoded : startSecond_ + (SDL_GetTicks() - startedAtMs_) / 1000.0;
}

int32_t SdlMusic::mixerFailure(int32_t error) {
    failure_ = error;
    failureDetail_ = Mix_GetError();
    return error;
}

}  // namespace platform
