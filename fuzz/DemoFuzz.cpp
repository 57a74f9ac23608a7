// A demo command file of any content played back on the arena level
// through the real game: its first few hundred words, then the end command.

#include "FuzzSupport.h"
#include "InputParts.h"
#include "main/headless/DemoRunner.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {
constexpr size_t PlayedWords = 300;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zfuzz::Quietly([&] {
        zfuzz::PrepareArenaRoot();
        zfuzz::WriteDemoWords(zfuzz::InputBytes(data, size), PlayedWords);
        DemoRunOptions options;
        options.root = zfuzz::ScratchFolder();
        options.video = 0;
        RunDemo(static_cast<platform::HeadlessPlatform&>(platform::Get()), options);
    });
    return 0;
}
