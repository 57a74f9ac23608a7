// A save file of any content loaded as a level start loads it: the arena
// level is set up first, so its player takes the carry-over (weapons,
// ammunition, the weapon in hand) and shows it on the status display.

#include "FuzzSupport.h"
#include "game/SaveGame.h"
#include "game/StatusDisplay.h"
#include "main/headless/HeadlessGame.h"
#include "objects/ObjectsState.h"
#include "startup/Config.h"
#include "world/LevelReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        zfuzz::PrepareArenaRoot();
        config.baseFolder = zfuzz::ScratchFolder();
        config.libraryName = "Zt.dat";
        config.savePrefix = zfuzz::ScratchFolder() + "ZT";
        LevelView view("DEMO1", 320, 200, false, 32);
        if (objects.player == nullptr) __builtin_trap();  // the arena always has its player
        TStatusDisplay shown;
        zfuzz::WriteScratch("ZT.SAV", data, size);
        LoadGame();
    });
    ReleaseDescriptionObjects(levelReader.description);
    levelReader.reset();
    return 0;
}
