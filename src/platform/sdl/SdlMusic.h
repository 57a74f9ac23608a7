#pragma once
// The CD stand-in: track files "trackNN.ogg", ".flac" or ".wav" (NN from 01
// to 99) in one folder play as the tracks of a disc. A stretch plays from
// its start position through the following tracks and stops at its end
// position; poll, called regularly from the game's thread, moves on from
// track to track and stops the music there.

#include <SDL2/SDL_mixer.h>

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace platform {

class SdlMusic {
public:
    SdlMusic() = default;
    ~SdlMusic() { close(); }
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    int32_t open(const std::string& folder);
    int32_t play(const MusicStretch& stretch);
    int32_t stop();
    int32_t close();
    std::string errorText(int32_t error) const;
    void poll();

    // Error codes.
    static constexpr int32_t NoTracks = 1;
    static constexpr int32_t NoSuchTrack = 2;
    static constexpr int32_t NotOpen = 3;
    static constexpr int32_t NoDevice = 4;
    static constexpr int32_t CannotPlay = 5;

private:
    // The file of a track, or "" when the folder has none.
    std::string trackFile(int32_t track) const;
    int32_t startTrack(int32_t track, double fromSecond);
    void nextTrack();
    void halt();
    // Seconds into the track playing.
    double position() const;
    // `error`, remembering the mixer's account of it.
    int32_t mixerFailure(int32_t error);

    bool open_ = false;
    std::string folder_;
    Mix_Music* music_ = nullptr;
    int32_t track_ = 0;  // the track playing; 0 when none
    double startSecond_ = 0;
    uint32_t startedAtMs_ = 0;
    int32_t endTrack_ = 0;
    double endSecond_ = 0;
    int32_t failure_ = MusicOk;
    std::string failureDetail_;
};

}  // namespace platform
