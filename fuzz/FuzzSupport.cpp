#include "FuzzSupport.h"

#include <fstream>
#include <memory>
#include <random>

#include "platform/headless/HeadlessPlatform.h"
#include "support/FixtureRoot.h"
#include "support/TestSupport.h"

namespace zfuzz {

const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() / ("zt-fuzz-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path / "data");
        return path.string() + "/";
    }();
    return folder;
}

std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void PrepareArenaRoot() {
    static bool prepared = false;
    if (prepared) return;
    const std::string& root = ScratchFolder();
    zttest::LinkGeneratedData(root, ZT_GAME_DATA "/..");
    zttest::WriteLibraryWith(root, ZT_GAME_DATA "/..", zttest::ArenaArt());
    const std::string level = zttest::DoorAndImpLevel();
    WriteScratch("data/DEMO1.lv", reinterpret_cast<const uint8_t*>(level.data()), level.size());
    const std::string settings = "[Zt]\nInstall=12\nQuality=0\nWin=32\nMaxDemo=1\n";
    WriteScratch("data/Zt.ini", reinterpret_cast<const uint8_t*>(settings.data()), settings.size());
    prepared = true;
}

void InstallMachine() {
    static bool installed = false;
    if (!installed) platform::Install(std::make_unique<platform::HeadlessPlatform>());
    installed = true;
}

// The machine's records of earlier inputs are forgotten too: kept for the
// whole run they would grow with every input.
void ResetState() {
    zttest::ResetGameState();
    auto& machine = static_cast<platform::HeadlessPlatform&>(platform::Get());
    machine.audio.log.clear();
    machine.messageBoxes.clear();
    machine.windowTitles.clear();
}

}  // namespace zfuzz
