#pragma once
// Text drawn from the current font into an off-screen sprite. A text ends
// at NUL or at "$"; "\n" starts a new line, "\r" is ignored and characters
// the font lacks are skipped.

#include <cstdint>

struct Sprite;

struct TextSize {
    int32_t width;   // of the widest line
    int32_t height;  // line height times the number of lines
};

TextSize measureText(const char* text);

// Formats the text (at most 79 characters are kept), clears the target's
// pixels to 0 and draws the text into it from (x, y). Glyph pixels equal to
// the named black are not copied; what falls outside the target or the
// font picture is left out.
void printToSprite(Sprite* target, int32_t x, int32_t y, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
