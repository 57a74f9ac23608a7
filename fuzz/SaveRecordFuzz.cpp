// A save file of any content loaded as the game loads it, with a player
// taking the carry-over when the data folder's fixture level is set up.

#include "FuzzSupport.h"
#include "game/SaveGame.h"
#include "startup/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        config.savePrefix = zfuzz::ScratchFolder() + "ZT";
        zfuzz::WriteScratch("ZT.SAV", data, size);
        LoadGame();
    });
    return 0;
}
