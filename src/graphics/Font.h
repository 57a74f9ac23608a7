#pragma once
// The two bitmap fonts: a picture resource holding every character and a
// table of 256 glyph rectangles inside it. FONT1 serves screens 640 pixels
// wide or more, FONT2 narrower ones.

#include <cstdint>

struct Sprite;

struct Glyph {
    int32_t x;
    int32_t y;
    int32_t width;  // 0: the character is not in the font
    int32_t height;
};

struct Font {
    const char* name;        // the picture resource
    Sprite* sprite;          // set when the font is selected
    int32_t cellWidth;
    int32_t lineHeight;
    int32_t spacing;
    Glyph glyphs[256];
};

extern Font Font1;
extern Font Font2;

// Clears both glyph tables and fills them with the fonts' characters.
void FillFontTables();
// Forgets the fonts' pictures (the resource cache owns them).
void ForgetFontPictures();

// n = 1 selects FONT1, any other value FONT2: loads its picture and copies
// its cell width and line height into the screen bitmap.
void selectFont(int n);

// Figures of the current font (FONT1 until a font is selected).
int32_t fontSpacing();
int32_t glyphWidth(uint8_t c);
int32_t glyphHeight(uint8_t c);
Font& CurrentFont();
