#pragma once
// The keys the game reads itself, whatever the [Keys] section binds: a
// command bound to one of them would also do what the key does (a digit
// selects a weapon instead of firing, D shows the frame rate as well). The
// setup dialog refuses them and the game logs a [Keys] line that has one.

#include <span>
#include <string>

#include "platform/Keys.h"

// The cheat letter: held with 1 it sets the whole-map flag, with 2 it
// restores the player's health.
constexpr int CheatKey = 'G';
constexpr int FrameRateKey = 'D';
constexpr int TitleKey = 'R';        // alone: back to the title
constexpr int HelpKey = vk::F1;      // its bit reaches the word; nothing shows for it yet
constexpr int BrightnessKey = vk::F11;
constexpr int QuitKey = vk::F12;
constexpr int ScreenshotKey = vk::PrintScreen;
constexpr int StatusDisplayKey = vk::Backspace;
constexpr int RunLockKey = vk::CapsLock;

// Keys first to last (the digits) or a single one, and what they do.
struct FixedKey {
    int first;
    int last;
    const char* use;
};

// Every fixed key, in the order the help screen lists them.
std::span<const FixedKey> FixedKeys();

// What the key does when it is a fixed one; nullptr for a key a command can
// have to itself.
const char* FixedKeyUse(int key);

// "D is a fixed key (frame rate)"; "" for a key that is not fixed.
std::string FixedKeyNote(int key);
