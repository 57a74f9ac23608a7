// Every keyboard key a binding can name comes from some key of a real
// keyboard: a name the window never delivers would be a binding that does
// nothing.

#include <gtest/gtest.h>

#include "platform/KeyNames.h"
#include "platform/Keys.h"
#include "platform/sdl/SdlKeys.h"

namespace {

bool IsKeyboardKey(int key) {
    const bool mouse = key == vk::MouseLeft || key == vk::MouseRight || key == vk::MouseMiddle;
    const bool pad = key >= vk::PadA && key <= vk::RightStickLeft;
    // The generic modifiers come as their left and right keys.
    const bool generic = key == vk::Shift || key == vk::Control || key == vk::Alt;
    return !mouse && !pad && !generic;
}

bool DeliveredByTheWindow(int key) {
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        SDL_Keysym pressed{};
        pressed.scancode = static_cast<SDL_Scancode>(code);
        if (platform::VirtualKeyOf(pressed) == key) return true;
    }
    return false;
}

TEST(SdlKeys, EveryNamedKeyboardKeyComesFromTheWindow) {
    int named = 0;
    for (int key = 1; key < 256; ++key) {
        if (NameOfKey(key).empty() || !IsKeyboardKey(key)) continue;
        ++named;
        EXPECT_TRUE(DeliveredByTheWindow(key)) << NameOfKey(key);
    }
    EXPECT_GT(named, 60) << "letters, digits, F keys and the named ones";
}

}  // namespace
