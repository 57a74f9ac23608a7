#include "ZtpackBuild.h"

#include <sstream>

#include "Commands.h"
#include "FuzzSupport.h"
#include "Png.h"
#include "ToolError.h"

namespace zfuzz {

namespace {

std::string Little(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i));
    return out;
}

// Two silent samples of 16-bit mono at 22050 Hz.
std::string TinyWave() {
    const std::string format = Little(1, 2) + Little(1, 2) + Little(22050, 4) + Little(44100, 4) + Little(2, 2) + Little(16, 2);
    const std::string chunks = "fmt " + Little(16, 4) + format + "data" + Little(4, 4) + std::string(4, '\0');
    return "RIFF" + Little(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A 4 x 4 picture, a tiny wave and a palette the manifests may name.
void WriteFixtures() {
    static bool written = false;
    if (written) return;
    WritePng(ScratchFolder() + "a.png", BlankImage(4, 4, 0xff2040ffu));
    WriteScratchText("b.wav", TinyWave());
    WriteScratchText("c.pal", std::string(768, '\x10'));
    written = true;
}

}  // namespace

void WriteScratchText(const std::string& name, const std::string& bytes) {
    WriteScratch(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void BuildFromManifest(const std::string& manifest) {
    WriteFixtures();
    WriteScratchText("fuzz.manifest", manifest);
    std::ostringstream report;
    try {
        BuildCommand({ScratchFolder() + "fuzz.manifest", ScratchFolder() + "out.dat"}, report);
    } catch (const ToolError&) {
    }
}

}  // namespace zfuzz
