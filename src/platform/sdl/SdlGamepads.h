#pragma once
// Game controllers through SDL's game-controller mappings: every one SDL
// knows is taken when it is plugged in (or found at the start) and let go
// when it is pulled out. Buttons are keys of their own (Keys.h); triggers
// and sticks pushed past half way are keys too; the right stick's sideways
// push also moves as a mouse would, so it turns the player smoothly.

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <map>

namespace platform {

class SdlGamepads {
public:
    using KeyEvent = std::function<void(int vk, bool down)>;

    explicit SdlGamepads(KeyEvent keyEvent) : keyEvent_(std::move(keyEvent)) {}
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Starts SDL's controller support; false when it cannot.
    bool start();
    // Takes the controller events; false for any other event.
    bool handle(const SDL_Event& event);
    // The right stick's sideways push since the last call, in mouse counts.
    int32_t turnCounts(uint32_t nowMs);

private:
    void axis(SDL_GameControllerAxis axis, int16_t value);
    void setKey(int vk, bool down);

    KeyEvent keyEvent_;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::map<int, bool> down_;     // the keys the axes hold down
    int16_t rightX_ = 0;
    uint32_t lastTurnMs_ = 0;
    double turnRest_ = 0;          // a part of a count not yet given
};

}  // namespace platform
