// A demo command file of any content played back on the arena level
// through the real game: its first few hundred words, then the end command.

#include <cstring>

#include "FuzzSupport.h"
#include "game/DemoCommands.h"
#include "main/headless/DemoRunner.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {
constexpr size_t PlayedWords = 300;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        zfuzz::PrepareArenaRoot();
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
