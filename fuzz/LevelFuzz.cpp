// A level file of any content read and set up as the game does, with the
// tests' small library, and one view of it drawn from where its player
// stands.

#include "FuzzSupport.h"
#include "main/headless/HeadlessGame.h"
#include "objects/GameObject.h"
#include "startup/Config.h"
#include "world/LevelReader.h"
#include "world/LevelTestLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        const Bytes library = zttest::LevelLibraryBytes();
        zfuzz::WriteScratch("data/Zt-1.dat", library.data(), library.size());
        zfuzz::WriteScratch("data/LEVEL1.lv", data, size);
        config.baseFolder = zfuzz::ScratchFolder();
        config.libraryName = "Zt-1.dat";
        LevelView view("LEVEL1", 320, 200, false, 32);
        const GameObject* player = view.world().player;
        if (player == nullptr) return;
        const Placement& at = player->placement;
        view.drawFrame(view.placeCamera(at.x, at.z, at.heading, at.y));
    });
    ReleaseDescriptionObjects(levelReader.description);
    levelReader.reset();
    return 0;
}
