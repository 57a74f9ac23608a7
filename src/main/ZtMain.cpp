// Zt: the game program.

#include <memory>

#include "platform/sdl/SdlPlatform.h"
#include "startup/Startup.h"

int main() {
    // The SDL platform is installed before RunGame and removed once it returns.
    platform::Install(std::make_unique<platform::SdlPlatform>());
    int code = RunGame();
    platform::Install(nullptr);
    return code;
}
