#pragma once
// Where the game looks for each character in the two font pictures: the
// glyph rectangles of "FONT1" (screens 640 wide or more) and "FONT2"
// (narrower screens). Newline and space have rectangles too; the newline's
// is never drawn and the space's stays black, so it draws nothing.

#include <string>
#include <vector>

struct GlyphBox {
    unsigned char code;
    int x, y, width, height;
};

struct FontTable {
    std::string name;
    int baseline;  // row of each glyph rectangle on which letters stand
    std::vector<GlyphBox> glyphs;
};

const FontTable& Font1Table();
const FontTable& Font2Table();

// The picture size that holds every rectangle of the table.
int FontPictureWidth(const FontTable& table);
int FontPictureHeight(const FontTable& table);
