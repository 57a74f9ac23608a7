// A save file of any content loaded from the menu: the game started in the
// arena's program folder, the title left with Enter, "Load game" chosen,
// and the level the save names started with the player taking the save's
// carry-over; then its attempt prompt answered, a weapon chosen by each
// digit in turn and fired, and a few steps walked.

#include <filesystem>

#include "FuzzSupport.h"
#include "main/headless/PlayRunner.h"
#include "platform/Keys.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

std::vector<ScriptCommand> LoadFromMenuAndPlay() {
    using C = ScriptCommand;
    std::vector<ScriptCommand> script = {C(C::Wait, 0, 300), C(C::Press, vk::Return), C(C::Wait, 0, 200),
                                         C(C::Press, vk::Down), C(C::Press, vk::Return), C(C::Wait, 0, 600),
                                         C(C::Press, vk::Return), C(C::Wait, 0, 100)};
    for (int digit = '0'; digit <= '9'; ++digit)
        script.insert(script.end(), {C(C::Press, digit), C(C::Down, vk::Control), C(C::Wait, 0, 150), C(C::Up, vk::Control)});
    script.insert(script.end(), {C(C::Down, vk::Up), C(C::Wait, 0, 300), C(C::Up, vk::Up)});
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<ScriptCommand> script = LoadFromMenuAndPlay();
    zfuzz::Quietly([&] {
        zfuzz::PrepareArenaRoot();
        std::filesystem::create_directories(zfuzz::ScratchFolder() + "SAVE");
        zfuzz::WriteScratch("SAVE/ZT.SAV", data, size);
        PlayOptions options;
        options.root = zfuzz::ScratchFolder();
        options.script = script;
        options.video = 0;
        PlayGame(static_cast<platform::HeadlessPlatform&>(platform::Get()), options, [](const std::string&) {});
    });
    return 0;
}
