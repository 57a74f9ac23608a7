/*
 * Turns an FLTK key code into the game's key code. Lower-case letters become upper-case, digit and
 * keypad digit keys become digit codes, F1 to F12 count up from vk::F1, and other keys are looked
 * up in a table, with 0 for any key not covered.
 */
#include "setup/FltkKeys.h"

#include <FL/Enumerations.H>

#include "platform/Keys.h"

namespace setup {
namespace {

struct KeyPair {
    int fltk;
    int game;
};

// Left and right modifiers, and both Enter keys, map to one game key.
constexpr KeyPair Named[] = {
    {FL_Up, vk::Up},           {FL_Down, vk::Down},           {FL_Left, vk::Left},
    {FL_Right, vk::Right},     {FL_Page_Up, vk::PageUp},      {FL_Page_Down, vk::PageDown},
    {FL_Home, vk::Home},       {FL_End, vk::End},             {FL_Insert, vk::Insert},
    {FL_Delete, vk::Delete},   {FL_BackSpace, vk::Backspace}, {FL_Tab, vk::Tab},
    {FL_Enter, vk::Return},    {FL_KP_Enter, vk::Return},     {' ', vk::Space},
    {FL_Shift_L, vk::Shift},   {FL_Shift_R, vk::Shift},       {FL_Control_L, vk::Control},
    {FL_Control_R, vk::Control}, {FL_Alt_L, vk::Alt},         {FL_Alt_R, vk::Alt},
    {FL_Caps_Lock, vk::CapsLock}, {FL_Pause, vk::Pause},      {FL_Print, vk::PrintScreen},
    {FL_KP + '+', vk::Add},    {FL_KP + '-', vk::Subtract},   {'=', vk::Equals},
    {',', vk::Comma},          {'-', vk::Minus},              {'.', vk::Period},
    {FL_Escape, vk::Escape},
};

}  // namespace

int GameKeyOfFltk(int fltkKey) {
    if (fltkKey >= 'a' && fltkKey <= 'z') return fltkKey - 'a' + 'A';
    if (fltkKey >= '0' && fltkKey <= '9') return fltkKey;
    if (fltkKey >= FL_KP + '0' && fltkKey <= FL_KP + '9') return fltkKey - FL_KP;
    // FL_F + 1 is F1, so FL_F + 5 maps to vk::F1 + 4.
    if (fltkKey > FL_F && fltkKey <= FL_F + 12) return vk::F1 + (fltkKey - FL_F - 1);
    for (const KeyPair& pair : Named)
        if (pair.fltk == fltkKey) return pair.game;
    return 0;
}

}  // namespace setup
