// A PNG file of any content imported by ztpack as a picture and as the
// frame of a sequence.

#include <zlib.h>

#include "FuzzSupport.h"
#include "ZtpackBuild.h"

namespace {

uint32_t BigEndianAt(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void PutBigEndianAt(std::string& bytes, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The decoder refuses a chunk whose checksum does not match, so a mutated
// header or palette would hardly ever reach the import: every whole chunk
// after the signature gets the checksum of what it now holds.
std::string WithChunkChecksums(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = BigEndianAt(bytes, at);
        if (length > bytes.size() - at - 12) break;
        const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        PutBigEndianAt(bytes, at + 8 + length, static_cast<uint32_t>(crc32(0, typeAndData, length + 4)));
        at += 12 + length;
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::InstallMachine();
    zfuzz::WriteScratchText("fuzz.png", WithChunkChecksums(data, size));
    zfuzz::BuildFromManifest("sprite PICTURE fuzz.png flags=8\nflic FRAMES fuzz.png fuzz.png angle=0 frames=2 delay=50\n");
    return 0;
}
