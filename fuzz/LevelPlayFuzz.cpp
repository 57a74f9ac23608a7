// A level file of any content played with a few hundred command words as
// a demo plays them, on the arena's library: the game's own data, the
// arena's art and the tests' small level library, so that levels written
// against any of them find their pictures and sounds. Every logic step
// runs and prepares its view; two steps of three go undrawn.
//
// The input: the level file's text, a line "#words", then the words as a
// demo file stores them (32-bit little-endian, the bits of
// shell/Commands.h); the first 400 are played, then the end command.
// Without that line the whole input is the level, played until the end
// command that stands in for the missing words.

#include "FuzzSupport.h"
#include "InputParts.h"
#include "LevelPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        zfuzz::PrepareArenaRoot();
        const zfuzz::InputParts parts = zfuzz::SplitAtLine(zfuzz::InputBytes(data, size), "words");
        zfuzz::PlayLevelText(parts.head, parts.tail, "Zt.dat");
    });
    return 0;
}
