/*
 * Writes the fixture files once per process, then for each manifest writes it and builds it into
 * out.dat, discarding the build report and any ToolError refusal.
 */
#include "ZtpackBuild.h"

#include <sstream>

#include "Commands.h"
#include "FuzzSupport.h"
#include "Png.h"
#include "ToolError.h"
#include "WaveFile.h"

namespace zfuzz {

namespace {

// A 4 x 4 picture, a tiny wave and a palette the manifests may name.
void WriteFixtures() {
    // The fixtures stay in the scratch folder for the whole run, so one write serves every input.
    static bool written = false;
    if (written) return;
    WritePng(ScratchFolder() + "a.png", BlankImage(4, 4, 0xff2040ffu));
    const Bytes wave = WaveBytes({0, 0}, "");
    WriteScratch("b.wav", wave.data(), wave.size());
    WriteScratchText("c.pal", std::string(768, '\x10'));
    written = true;
}

}  // namespace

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
