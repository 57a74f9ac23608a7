/*
 * Holds the installed platform in a function-local static that Install replaces, freeing any
 * earlier one, and that Get hands out.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::unique_ptr<Platform>& Installed() {
    static std::unique_ptr<Platform> installed;
    return installed;
}

}  // namespace

void Install(std::unique_ptr<Platform> platform) { Installed() = std::move(platform); }

Platform& Get() {
    Platform* platform = Installed().get();
    // Calling Get before any Install aborts the program.
    if (platform == nullptr) {
        std::fputs("Zt: no platform installed\n", stderr);
        std::abort();
    }
    return *platform;
}

}  // namespace platform
