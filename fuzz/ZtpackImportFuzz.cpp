// A file of any content imported by ztpack as a wave sound and as a
// palette (768 bytes as they are, or a picture of 256 pixels), each in a
// library of its own, so that a refused wave does not keep the palette
// from being tried. A PNG file's chunks get their checksums, as for the
// PNG target. No light resource is built from the palette: that takes a
// tenth of a second, a hundred times the import.

#include "FuzzSupport.h"
#include "PngChunks.h"
#include "ZtpackBuild.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::InstallMachine();
    zfuzz::WriteScratchText("fuzz.bin", zfuzz::WithChunkChecksums(data, size));
    zfuzz::BuildFromManifest("wave SOUND fuzz.bin\n");
    zfuzz::BuildFromManifest("palette PAL fuzz.bin\n");
    return 0;
}
