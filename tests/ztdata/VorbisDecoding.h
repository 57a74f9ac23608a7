#pragma once
// Ogg Vorbis files read back with libvorbisfile, the reference decoder, for
// the tests of the music the generator makes.

#include <string>
#include <vector>

struct DecodedVorbis {
    bool opened = false;  // false when the file is no Ogg Vorbis stream
    int rate = 0;
    int channels = 0;
    std::vector<short> samples;  // 16-bit, the channels interleaved
};

DecodedVorbis DecodeVorbisFile(const std::string& path);
