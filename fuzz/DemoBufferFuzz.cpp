// A demo command file of any length played on the arena level frame by
// frame as the game plays a demo, two logic steps of three undrawn, until
// the game ends it: at the end command that follows a short file, at the
// way out, or, for a file that fills the demo's whole buffer of 16384
// words, at the buffer's end, where the demo itself gives the end command.

#include "FuzzSupport.h"
#include "InputParts.h"
#include "LevelPlayer.h"
#include "game/DemoCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        zfuzz::PrepareArenaRoot();
        zfuzz::WriteDemoWords(zfuzz::InputBytes(data, size), DemoCommandCount);
        zfuzz::PlayLevel("DEMO1", "Zt.dat", zfuzz::TwoStepsOfThreeUndrawn);
    });
    return 0;
}
