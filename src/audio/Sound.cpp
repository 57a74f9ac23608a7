#include "audio/Sound.h"

std::unique_ptr<Sound> soundByName(const char* /*name*/) {
    // Without a running sound system every request gets a silent sound.
    return std::make_unique<Sound>();
}
