#pragma once
// Virtual-key numbers the game tests. Letters and digits are their ASCII
// capitals and digits ('A', '0').

namespace vk {

constexpr int Backspace = 0x08;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Alt = 0x12;
constexpr int Pause = 0x13;
constexpr int CapsLock = 0x14;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int PageUp = 0x21;
constexpr int PageDown = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int PrintScreen = 0x2C;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int Add = 0x6B;       // numeric-pad plus
constexpr int Subtract = 0x6D;  // numeric-pad minus
constexpr int F1 = 0x70;
constexpr int F10 = 0x79;
constexpr int F11 = 0x7A;
constexpr int F12 = 0x7B;
constexpr int LeftShift = 0xA0;
constexpr int RightShift = 0xA1;
constexpr int LeftControl = 0xA2;
constexpr int RightControl = 0xA3;
constexpr int LeftAlt = 0xA4;
constexpr int RightAlt = 0xA5;
constexpr int Equals = 0xBB;  // the "=" / "+" key
constexpr int Comma = 0xBC;
constexpr int Minus = 0xBD;
constexpr int Period = 0xBE;

// The generic key a left or right modifier also counts as (or 0).
constexpr int GenericModifier(int key) {
    switch (key) {
        case LeftShift:
        case RightShift: return Shift;
        case LeftControl:
        case RightControl: return Control;
        case LeftAlt:
        case RightAlt: return Alt;
        default: return 0;
    }
}

}  // namespace vk
