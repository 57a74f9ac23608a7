// A ztpack manifest of any content built into a library.

#include "FuzzSupport.h"
#include "ZtpackBuild.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::InstallMachine();
    zfuzz::BuildFromManifest(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
