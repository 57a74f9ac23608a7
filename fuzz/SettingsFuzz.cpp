// A settings file of any content read as the game start reads it.

#include "FuzzSupport.h"
#include "platform/Profile.h"
#include "startup/Config.h"
#include "startup/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        config.settingsPath = zfuzz::WriteScratch("data/Zt.ini", data, size);
        platform::GetProfileInt("Zt", "Install", 0, config.settingsPath);
        ReadLibrarySettings(uint64_t{1} << 30);
        ReadVideoSettings();
        ReadSoundSettings();
    });
    return 0;
}
