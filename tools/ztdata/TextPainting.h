#pragma once
// Rendered text laid onto pictures: coloured with a vertical gradient and
// a shadow cast down and right, as the light comes from the upper left.

#include "Colour.h"
#include "Png.h"
#include "TextRenderer.h"

struct TextStyle {
    Rgb top = hue::Parchment;     // colour at the top of the ink
    Rgb bottom = hue::Amber;      // colour at the bottom of the ink
    int shadow = 2;               // shadow offset in pixels, 0 for none
    Rgb shadowColour{0.02f, 0.02f, 0.03f};
};

// Draws `text` with the top left of its ink at (x, y).
void PaintText(RgbaImage& picture, const Coverage& text, int x, int y, const TextStyle& style);
