// A demo command file of any content played back on a small level through
// the real game: its first few hundred words, then the end command.

#include <cstring>

#include "FuzzSupport.h"
#include "game/DemoCommands.h"
#include "main/headless/DemoRunner.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/FixtureRoot.h"

namespace {

constexpr size_t PlayedWords = 300;

// The game's own data with a demo level of a room, a door and an imp.
void PrepareRoot(const std::string& root) {
    static bool prepared = false;
    if (prepared) return;
    zttest::LinkGeneratedData(root, ZT_GAME_DATA "/..");
    const std::string level = zttest::DoorAndImpLevel();
    zttest::WriteLibraryWith(root, ZT_GAME_DATA "/..", zttest::ArenaArt());
    zfuzz::WriteScratch("data/DEMO1.lv", reinterpret_cast<const uint8_t*>(level.data()), level.size());
    const std::string settings = "[Zt]\nInstall=12\nQuality=0\nWin=32\nMaxDemo=1\n";
    zfuzz::WriteScratch("data/Zt.ini", reinterpret_cast<const uint8_t*>(settings.data()), settings.size());
    prepared = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        PrepareRoot(zfuzz::ScratchFolder());
        std::vector<uint8_t> words(std::min(size, PlayedWords * 4) / 4 * 4 + 4);
        std::memcpy(words.data(), data, words.size() - 4);
        const uint32_t end = DemoEndCommand;
        std::memcpy(words.data() + words.size() - 4, &end, 4);  // little-endian, as stored
        zfuzz::WriteScratch("data/rec1.cmd", words.data(), words.size());
        DemoRunOptions options;
        options.root = zfuzz::ScratchFolder();
        options.video = 0;
        RunDemo(static_cast<platform::HeadlessPlatform&>(platform::Get()), options);
    });
    return 0;
}
