/*
 * Maps an SDL key to the game's virtual-key number. Letters come from the symbol the keyboard
 * layout gives, or else from the key's position. Digits, function keys and a table of named keys
 * are matched by position, and anything else gives 0.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/Keys.h"

namespace platform {
namespace {

struct KeyPair {
    SDL_Scancode scancode;
    int vk;
};

// Searched in order for the scancode; the keypad's Enter gives the same key as Return.
constexpr KeyPair Named[] = {
    {SDL_SCANCODE_BACKSPACE, vk::Backspace}, {SDL_SCANCODE_TAB, vk::Tab},
    {SDL_SCANCODE_RETURN, vk::Return},
    {SDL_SCANCODE_KP_ENTER, vk::Return},     {SDL_SCANCODE_ESCAPE, vk::Escape},
    {SDL_SCANCODE_SPACE, vk::Space},         {SDL_SCANCODE_CAPSLOCK, vk::CapsLock},
    {SDL_SCANCODE_PAUSE, vk::Pause},         {SDL_SCANCODE_PAGEUP, vk::PageUp},
    {SDL_SCANCODE_PAGEDOWN, vk::PageDown},   {SDL_SCANCODE_END, vk::End},
    {SDL_SCANCODE_HOME, vk::Home},           {SDL_SCANCODE_LEFT, vk::Left},
    {SDL_SCANCODE_UP, vk::Up},               {SDL_SCANCODE_RIGHT, vk::Right},
    {SDL_SCANCODE_DOWN, vk::Down},           {SDL_SCANCODE_PRINTSCREEN, vk::PrintScreen},
    {SDL_SCANCODE_INSERT, vk::Insert},       {SDL_SCANCODE_DELETE, vk::Delete},
    {SDL_SCANCODE_KP_PLUS, vk::Add},         {SDL_SCANCODE_KP_MINUS, vk::Subtract},
    {SDL_SCANCODE_LSHIFT, vk::LeftShift},    {SDL_SCANCODE_RSHIFT, vk::RightShift},
    {SDL_SCANCODE_LCTRL, vk::LeftControl},   {SDL_SCANCODE_RCTRL, vk::RightControl},
    {SDL_SCANCODE_LALT, vk::LeftAlt},        {SDL_SCANCODE_RALT, vk::RightAlt},
    {SDL_SCANCODE_EQUALS, vk::Equals},       {SDL_SCANCODE_COMMA, vk::Comma},
    {SDL_SCANCODE_MINUS, vk::Minus},         {SDL_SCANCODE_PERIOD, vk::Period},
};

}  // namespace

int VirtualKeyOf(const SDL_Keysym& key) {
    // Latin letters follow the keyboard layout; other layouts fall back to
    // the key's position.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    // Letters also reach this point when the layout's symbol is not a Latin letter, as on a
    // Cyrillic layout, and then the key's place on the board picks the letter.
    SDL_Scancode code = key.scancode;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
    // SDL's digit scancodes run from 1 to 9 with 0 after them, so 0 is checked on its own.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
    if (code == SDL_SCANCODE_0) return '0';
    // For example, F5 gives vk::F1 + 4.
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return vk::F1 + (code - SDL_SCANCODE_F1);
    for (const KeyPair& pair : Named)
        if (pair.scancode == code) return pair.vk;
    return 0;
}

}  // namespace platform
