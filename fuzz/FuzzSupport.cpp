#include "FuzzSupport.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "LibraryEntries.h"
#include "game/DemoCommands.h"
#include "game/GameFlow.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/FixtureRoot.h"
#include "support/TestSupport.h"
#include "world/LevelTestLibrary.h"

namespace zfuzz {

namespace {

// Files written for every input go to memory where the machine offers it:
// on a disk the writes, not the game, would set the pace.
std::filesystem::path TemporaryBase() {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
}

constexpr char FolderPrefix[] = "zt-fuzz-run-";

// A run that ends without its clean-up (a crash, a job of -fork) leaves its
// folder behind; the next run removes those whose process is gone.
void RemoveFoldersOfEndedRuns(const std::filesystem::path& base) {
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator(base, error); !error && entry != std::filesystem::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.rfind(FolderPrefix, 0) != 0) continue;
        std::error_code ignored;
        if (!std::filesystem::exists("/proc/" + name.substr(sizeof FolderPrefix - 1), ignored))
            std::filesystem::remove_all(entry->path(), ignored);
    }
}

// The run's folder, named after the run's process and removed with
// everything in it when the run ends.
struct RunFolder {
    RunFolder() : path(TemporaryBase() / (FolderPrefix + std::filesystem::read_symlink("/proc/self").string())) {
        RemoveFoldersOfEndedRuns(path.parent_path());
        std::filesystem::create_directories(path / "data");
    }
    ~RunFolder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path path;
};

}  // namespace

const std::string& ScratchFolder() {
    static const RunFolder run;
    static const std::string folder = run.path.string() + "/";
    return folder;
}

std::string WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

std::string WriteScratchText(const std::string& name, const std::string& bytes) {
    return WriteScratch(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

namespace {

// The arena's art and the entries of the tests' small level library, so
// that levels written against either find their pictures.
std::vector<LibraryItem> AddedArt() {
    std::vector<LibraryItem> items = zttest::ArenaArt();
    const Bytes small = zttest::LevelLibraryBytes();
    ResourceLibrary library(WriteScratch("small.dat", small.data(), small.size()));
    for (int32_t i = 0; i < library.count(); ++i) items.push_back({library.entry(i).name, EntryBytes(library, i)});
    return items;
}

}  // namespace

void PrepareArenaRoot() {
    static bool prepared = false;
    if (prepared) return;
    const std::string& root = ScratchFolder();
    zttest::LinkGeneratedData(root, ZT_GAME_DATA "/..");
    zttest::WriteLibraryWith(root, ZT_GAME_DATA "/..", AddedArt());
    WriteScratchText("data/DEMO1.lv", zttest::DoorAndImpLevel());
    WriteScratchText("data/Zt.ini", "[Zt]\nInstall=12\nQuality=0\nWin=32\nMaxDemo=1\n");
    prepared = true;
}

void WriteDemoWords(const std::string& bytes, size_t most) {
    constexpr size_t BufferWords = DemoCommandCount;
    const size_t words = std::min({bytes.size() / 4, most, BufferWords});
    std::string file = bytes.substr(0, words * 4);
    const char end[4] = {0, 0, 0, static_cast<char>(DemoEndCommand >> 24)};  // little-endian, as stored
    if (words < BufferWords) file.append(end, 4);
    WriteScratchText("data/rec1.cmd", file);
}

void InstallMachine() {
    static bool installed = false;
    if (!installed) platform::Install(std::make_unique<platform::HeadlessPlatform>());
    installed = true;
}

namespace {

// A game a failure ended leaves its window open, as the program's exit
// would close it, with the window's data still naming the application
// that is gone: the next game would find a window and not start.
void CloseLeftWindow(platform::HeadlessPlatform& machine) {
    if (machine.window() == 0) return;
    machine.setWindowData(machine.window(), nullptr);
    machine.destroyWindow(machine.window());
}

}  // namespace

// What a failed level start left (the game leaves it to its exit) goes
// first, while the game allocator still counts its blocks. The machine's
// records of earlier inputs and the messages they left are forgotten too:
// kept for the whole run they would grow with every input.
void ResetState() {
    auto& machine = static_cast<platform::HeadlessPlatform&>(platform::Get());
    CloseLeftWindow(machine);
    ResetGameFlow();
    zttest::ResetGameState();
    machine.audio.log.clear();
    machine.messageBoxes.clear();
    machine.windowTitles.clear();
    platform::Message left;
    while (machine.getMessage(left)) {
    }
}

}  // namespace zfuzz
