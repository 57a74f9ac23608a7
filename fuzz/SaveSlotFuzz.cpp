// A saved game of any content taken as the quickload takes it: read and
// checked as a slot file, its level built from the arena's data, its state
// set, then demo 1's words played on from there until they end (a few
// hundred steps), two steps of three undrawn. The input's checksum is made
// right first, so that what lies behind it is reached (the slot file's
// tests refuse damaged ones).

#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzSupport.h"
#include "LevelPlayer.h"
#include "game/SavedGames.h"
#include "startup/Config.h"

namespace {

constexpr size_t MostWords = 400;

// The game's own demo 1, read once.
const std::string& DemoOneWords() {
    static const std::string words = [] {
        std::ifstream file(ZT_GAME_DATA "/rec1.cmd", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }();
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        zfuzz::PrepareArenaRoot();
        zfuzz::WriteDemoWords(DemoOneWords(), MostWords);
        config.baseFolder = zfuzz::ScratchFolder();
        config.savePrefix = zfuzz::ScratchFolder() + "ZT";
        std::vector<uint8_t> bytes(data, data + size);
        if (size >= 4) {
            const uint32_t crc = Crc32(bytes.data(), size - 4);
            for (size_t i = 0; i < 4; ++i) bytes[size - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
        }
        zfuzz::WriteScratch("ZT-QUICK.ZTS", bytes.data(), bytes.size());
        SlotContents slot;
        std::string why;
        if (!ReadSlotFile(SlotFilePath(QuickSlot), slot, why)) return;
        zfuzz::PlayLevel(slot.levelFile, "Zt.dat", zfuzz::TwoStepsOfThreeUndrawn, [&] { return ContinueSlot(slot); });
    });
    return 0;
}
