// A PNG file of any content imported by ztpack as a picture and as the
// frame of a sequence.

#include "FuzzSupport.h"
#include "PngChunks.h"
#include "ZtpackBuild.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::InstallMachine();
    zfuzz::WriteScratchText("fuzz.png", zfuzz::WithChunkChecksums(data, size));
    zfuzz::BuildFromManifest("sprite PICTURE fuzz.png flags=8\nflic FRAMES fuzz.png fuzz.png angle=0 frames=2 delay=50\n");
    return 0;
}
