/*
 * Decodes an Ogg Vorbis file with libvorbisfile into interleaved 16-bit samples, with its rate and
 * channel count. A file the library cannot open gives `opened` false and no samples.
 */
#include "VorbisDecoding.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

DecodedVorbis DecodeVorbisFile(const std::string& path) {
    DecodedVorbis decoded;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return decoded;
    const vorbis_info* info = ov_info(&file, -1);
    decoded.opened = true;
    decoded.rate = static_cast<int>(info->rate);
    decoded.channels = info->channels;
    char buffer[8192];
    int section = 0;
    // The arguments ask for little-endian, 2-byte, signed samples; the loop ends at 0 for the end
    // of the stream or at a negative error.
    for (long got; (got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;) {
        const size_t before = decoded.samples.size();
        // `got` counts bytes, so it is halved into samples; an odd last byte would be dropped.
        decoded.samples.resize(before + static_cast<size_t>(got) / 2);
        std::memcpy(decoded.samples.data() + before, buffer, static_cast<size_t>(got) / 2 * 2);
    }
    ov_clear(&file);
    return decoded;
}
