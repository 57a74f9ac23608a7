#include "platform/sdl/SdlMixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace platform {
namespace {

constexpr int DeviceRate = 22050;
constexpr int DeviceChannels = 1;
constexpr int FramesPerMix = 1024;  // about 46 ms a mix

}  // namespace

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No changes allowed: the device plays exactly this format, converting
    // for the hardware itself where it must.
    if (Mix_OpenAudioDevice(DeviceRate, AUDIO_S16SYS, DeviceChannels, FramesPerMix, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void CloseMixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
