// A level file and a resource library of any content: the level played
// from that library alone, with a few hundred command words as a demo
// plays them.
//
// The input: the level file's text, a line "#library", the library's
// bytes, a line "#words", then the words as a demo file stores them
// (32-bit little-endian, the bits of shell/Commands.h); the first 400 are
// played, then the end command. Besides the level's own resources the
// level start asks the library for "WAITMSG.SPR", "FONT2" and "GAMEP1".

#include "FuzzSupport.h"
#include "InputParts.h"
#include "LevelPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        const zfuzz::InputParts level = zfuzz::SplitAtLine(zfuzz::InputBytes(data, size), "library");
        const zfuzz::InputParts library = zfuzz::SplitAtLine(level.tail, "words");
        zfuzz::WriteScratchText("data/Fuzz.dat", library.head);
        zfuzz::PlayLevelText(level.head, library.tail, "Fuzz.dat");
    });
    return 0;
}
