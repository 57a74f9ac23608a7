#pragma once
// Virtual-key numbers the game tests. Letters and digits are their ASCII
// capitals and digits ('A', '0'). The mouse's buttons and a game
// controller's buttons count as keys too, so that every command can be
// bound to any of them.

namespace vk {

constexpr int MouseLeft = 0x01;
constexpr int MouseRight = 0x02;
constexpr int MouseMiddle = 0x04;

constexpr int Backspace = 0x08;
constexpr int Tab = 0x09;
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
constexpr int F2 = 0x71;
constexpr int F3 = 0x72;
constexpr int F4 = 0x73;
constexpr int F5 = 0x74;
constexpr int F6 = 0x75;
constexpr int F7 = 0x76;
constexpr int F8 = 0x77;
constexpr int F9 = 0x78;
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

// A game controller: its buttons, its triggers pressed past half way and
// its sticks pushed past half way in a direction.
constexpr int PadA = 0xC3;
constexpr int PadB = 0xC4;
constexpr int PadX = 0xC5;
constexpr int PadY = 0xC6;
constexpr int PadRightShoulder = 0xC7;
constexpr int PadLeftShoulder = 0xC8;
constexpr int PadLeftTrigger = 0xC9;
constexpr int PadRightTrigger = 0xCA;
constexpr int PadUp = 0xCB;
constexpr int PadDown = 0xCC;
constexpr int PadLeft = 0xCD;
constexpr int PadRight = 0xCE;
constexpr int PadStart = 0xCF;
constexpr int PadBack = 0xD0;
constexpr int PadLeftStick = 0xD1;   // the stick pressed in
constexpr int PadRightStick = 0xD2;
constexpr int LeftStickUp = 0xD3;
constexpr int LeftStickDown = 0xD4;
constexpr int LeftStickRight = 0xD5;
constexpr int LeftStickLeft = 0xD6;
constexpr int RightStickUp = 0xD7;
constexpr int RightStickDown = 0xD8;
constexpr int RightStickRight = 0xD9;
constexpr int RightStickLeft = 0xDA;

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
