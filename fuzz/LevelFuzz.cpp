// A level file of any content read and set up as the game does, with the
// tests' small library.

#include "FuzzSupport.h"
#include "main/headless/HeadlessGame.h"
#include "startup/Config.h"
#include "world/LevelReader.h"
#include "world/LevelSetUp.h"
#include "world/LevelTestLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        const Bytes library = zttest::LevelLibraryBytes();
        zfuzz::WriteScratch("data/Zt-1.dat", library.data(), library.size());
        zfuzz::WriteScratch("LEVEL1.lv", data, size);
        config.baseFolder = zfuzz::ScratchFolder();
        config.libraryName = "Zt-1.dat";
        GameForLevel game;
        SetUpLevel(*game.world, zfuzz::ScratchFolder() + "LEVEL1");
    });
    ReleaseDescriptionObjects(levelReader.description);
    levelReader.reset();
    return 0;
}
