#pragma once
// Ogg Vorbis files made with libvorbis: the music's format, a tenth the
// size of wave files. Nothing in them depends on the time or on chance: the
// stream's serial number is given, so the same samples always give the same
// bytes.

#include <cstdint>
#include <string>

#include "Signal.h"
#include "resources/StoredResources.h"

struct VorbisSettings {
    float quality;    // libvorbis's variable bit rate quality, -0.1 .. 1
    int serial;       // the Ogg stream's serial number
    std::string title;
};

// The whole file of a mono signal at MusicRate, samples in -1..1.
Bytes OggVorbisBytes(const Signal& samples, const VorbisSettings& settings);
