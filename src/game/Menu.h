#pragma once
// The main menu drawn over the title picture: the menu picture, a cursor
// beside the marked item, one item per key press.

#include <cstdint>

#include "shell/Stopwatch.h"

struct Sprite;

// The title picture's resource name, "ЗАСТАВКА_СПР" in the library's
// Windows-1251 bytes.
constexpr const char* SplashPictureName = "\xC7\xC0\xD1\xD2\xC0\xC2\xCA\xC0_\xD1\xCF\xD0";

constexpr int32_t MenuItems = 6;
enum MenuItem : int32_t { ItemNewGame = 1, ItemLoadGame, ItemDemo, ItemHelp, ItemTestLevel, ItemExit };
constexpr int32_t MenuEscape = -1;

struct MenuState {
    Sprite* picture = nullptr;
    Sprite* cursor = nullptr;
    int32_t width = 0, height = 0;              // the menu picture as drawn
    int32_t cursorWidth = 0, cursorHeight = 0;
    int32_t x = 0, y = 0;                       // the menu picture's corner
    int32_t cursorX = 0, firstCursorY = 0;
    int32_t count = 0;
    int32_t selection = 0;
    // Whether the last choice was made running: Shift held with it or Caps
    // Lock on, as the word showed before the flush, or as the light shows
    // (a flush clears the queue's Caps Lock toggle, not the light).
    bool running = false;
    TStopwatch keyClock;

    void reset() { *this = MenuState{}; }
};

extern MenuState menu;

void MenuSetUp(const char* pictureName, int32_t count);
void MenuDraw();
// 0 nothing, 1..count the chosen item, MenuEscape for Escape.
int32_t MenuChoice();

// Draws the title picture over the whole screen.
void DrawSplash();
