// A settings file of any content: read as the game start reads it, then
// written into as the game writes its view size back at its end and as
// setup's "Ok" writes what it shows, each write merged into the file as it
// stands. What was written reads back, and writing it once more leaves
// the file byte for byte.

#include <cstdlib>

#include "FuzzSupport.h"
#include "platform/Profile.h"
#include "platform/ProfileSnapshot.h"
#include "setup/SetupSettings.h"
#include "startup/Config.h"
#include "startup/Settings.h"
#include "support/TestSupport.h"

namespace {

void ReadAsTheGameStarts() {
    const platform::ProfileSnapshot settings(config.settingsPath);
    ReadLibrarySettings(settings, uint64_t{1} << 30);
    ReadVideoSettings(settings);
    ReadSoundSettings(settings);
}

// Writes the file's state with `write`, checks it with `readsBack`, and
// writes once more, which must change nothing.
template <typename Write, typename ReadsBack>
void WriteTwice(Write write, ReadsBack readsBack) {
    write();
    const std::string once = zttest::ReadFile(config.settingsPath);
    if (!readsBack()) std::abort();
    write();
    if (zttest::ReadFile(config.settingsPath) != once) std::abort();
}

void WriteViewSizeBack() {
    const int16_t size = config.viewSize;
    const auto write = [&] { platform::WriteProfileString("Zt", "Win", std::to_string(size), config.settingsPath); };
    WriteTwice(write, [&] { return platform::ProfileSnapshot(config.settingsPath).getInt("Zt", "Win", -1) == size; });
}

// Setup reads the file when its dialog opens and writes what it shows on
// "Ok".
void PressOkInSetup() {
    const setup::SetupSettings shown = setup::ReadSettings(zfuzz::ScratchFolder());
    const auto write = [&] {
        if (!setup::ButtonExit(setup::ExitButton::SaveExit, shown, shown)) std::abort();
    };
    WriteTwice(write, [&] { return setup::ReadSettings(zfuzz::ScratchFolder()) == shown; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        config.settingsPath = zfuzz::WriteScratch("data/Zt.ini", data, size);
        ReadAsTheGameStarts();
        WriteViewSizeBack();
        PressOkInSetup();
    });
    return 0;
}
