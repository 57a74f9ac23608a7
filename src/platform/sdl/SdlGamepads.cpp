/*
 * Turns SDL game-controller events into the game's key events and into turning. handle opens a
 * controller on its added event and closes it on its removed event, keyed by joystick instance id.
 * Button events reach the key callback through KeyOfButton. Axis events go through axis, which
 * remembers the right stick's sideways value and holds or lets go of direction keys through
 * setKey. turnCounts converts that remembered value into whole mouse counts for the time given.
 * All controllers share one set of held keys and one right-stick value.
 */
#include "platform/sdl/SdlGamepads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Keys.h"

namespace platform {
namespace {

// A stick or trigger counts as a pressed key from this value on, about half of the axis's 32767
// reach.
constexpr int16_t HalfWay = 16384;
// The right stick turns from past this much, and fully pushed as a mouse
// moving this many counts a second would.
constexpr int16_t TurnDeadZone = 6000;
constexpr double TurnCountsPerSecond = 1800;
// A longer gap (the game stood still) counts as this long.
constexpr uint32_t LongestTurnGapMs = 100;

// SDL buttons with no game key give 0, which handle drops.
int KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return vk::PadA;
        case SDL_CONTROLLER_BUTTON_B: return vk::PadB;
        case SDL_CONTROLLER_BUTTON_X: return vk::PadX;
        case SDL_CONTROLLER_BUTTON_Y: return vk::PadY;
        case SDL_CONTROLLER_BUTTON_BACK: return vk::PadBack;
        case SDL_CONTROLLER_BUTTON_START: return vk::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return vk::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return vk::PadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return vk::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return vk::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return vk::PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return vk::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return vk::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return vk::PadRight;
        default: return 0;
    }
}

// The keys of an axis's two directions (the first for the negative push);
// a trigger has only the second.
struct AxisKeys {
    int negative;
    int positive;
};

AxisKeys KeysOfAxis(SDL_GameControllerAxis axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return {vk::LeftStickLeft, vk::LeftStickRight};
        case SDL_CONTROLLER_AXIS_LEFTY: return {vk::LeftStickUp, vk::LeftStickDown};
        case SDL_CONTROLLER_AXIS_RIGHTX: return {vk::RightStickLeft, vk::RightStickRight};
        case SDL_CONTROLLER_AXIS_RIGHTY: return {vk::RightStickUp, vk::RightStickDown};
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return {0, vk::PadLeftTrigger};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return {0, vk::PadRightTrigger};
        default: return {0, 0};
    }
}

}  // namespace

SdlGamepads::~SdlGamepads() {
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool SdlGamepads::start() { return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }

bool SdlGamepads::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The added event carries a device index while later events carry the joystick's
            // instance id, so the map is keyed by the id the opened controller reports; a
            // controller SDL cannot open is skipped.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = open_.find(event.cdevice.which); found != open_.end()) {
                SDL_GameControllerClose(found->second);
                open_.erase(found);
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const int key = KeyOfButton(event.cbutton.button); key != 0)
                keyEvent_(key, event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            axis(static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value);
            return true;
        default: return false;
    }
}

void SdlGamepads::axis(SDL_GameControllerAxis which, int16_t value) {
    // Only the right stick's sideways value is kept for turnCounts, and motion from any controller
    // overwrites it.
    if (which == SDL_CONTROLLER_AXIS_RIGHTX) rightX_ = value;
    const AxisKeys keys = KeysOfAxis(which);
    // Both directions are set on every motion, so -20000 holds LeftStickLeft, and a later 20000
    // lets it go and holds LeftStickRight in the same event.
    if (keys.negative != 0) setKey(keys.negative, value <= -HalfWay);
    if (keys.positive != 0) setKey(keys.positive, value >= HalfWay);
}

void SdlGamepads::setKey(int vk, bool down) {
    // The first use of a key inserts it as not held, so a first event with down false sends
    // nothing.
    bool& held = down_[vk];
    if (held == down) return;
    held = down;
    keyEvent_(vk, down);
}

int32_t SdlGamepads::turnCounts(uint32_t nowMs) {
    // The first call, with lastTurnMs_ still 0, gives no elapsed time; unsigned subtraction keeps
    // the gap right across a wrap of the millisecond clock.
    const uint32_t elapsed = lastTurnMs_ == 0 ? 0 : std::min(nowMs - lastTurnMs_, LongestTurnGapMs);
    lastTurnMs_ = nowMs;
    const int push = std::abs(static_cast<int>(rightX_));
    // Inside the dead zone the carried part of a count is dropped too, so a released stick adds no
    // stray count later.
    if (push <= TurnDeadZone) {
        turnRest_ = 0;
        return 0;
    }
    // For example, a full push of 32767 for 16 ms gives share 1 and 1800 × 16 / 1000 = 28.8, so 28
    // counts are returned and 0.8 is carried.
    const double share = static_cast<double>(push - TurnDeadZone) / (32767 - TurnDeadZone);
    turnRest_ += (rightX_ < 0 ? -share : share) * TurnCountsPerSecond * elapsed / 1000.0;
    // trunc goes toward zero, so for a leftward push the rest stays negative and carries the same
    // way.
    const double whole = std::trunc(turnRest_);
    turnRest_ -= whole;
    return static_cast<int32_t>(whole);
}

}  // namespace platform
