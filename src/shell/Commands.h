#pragma once
// Bits of the command word read from the keyboard once per frame, consumed
// by the frame, menus, prompts and the player, and stored in demos.

#include <cstdint>

namespace cmd {

constexpr uint32_t TurnLeft = 0x4;
constexpr uint32_t TurnRight = 0x8;
constexpr uint32_t ForwardAlt = 0x10;  // only in recorded demos
constexpr uint32_t Back = 0x20;
constexpr uint32_t Pause = 0x100;
constexpr uint32_t Fire = 0x200;
constexpr uint32_t Forward = 0x400;
constexpr uint32_t Use = 0x800;
constexpr uint32_t Run = 0x2000;
constexpr uint32_t Exit = 0x4000;
constexpr uint32_t Help = 0x8000;
constexpr uint32_t Smaller = 0x10000;
constexpr uint32_t Bigger = 0x20000;
constexpr uint32_t Hit = 0x40000;
constexpr uint32_t StrafeLeft = 0x80000;
constexpr uint32_t StrafeRight = 0x100000;
constexpr uint32_t Weapon = 0x400000;  // + the digit
constexpr uint32_t Map = 0x02000000;
constexpr uint32_t InLiquid = 0x04000000;  // set by the player's step, not by a key
constexpr uint32_t LookUp = 0x08000000;
constexpr uint32_t LookDown = 0x10000000;
constexpr uint32_t CentreView = 0x20000000;
constexpr uint32_t MouseMovement = 0x40000000;
constexpr uint32_t Return = 0x80000000;

}  // namespace cmd
