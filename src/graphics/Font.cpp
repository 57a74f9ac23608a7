/*
 * Makes one of the two fonts current, reloading its picture at each selection, and answers spacing
 * and glyph sizes from it, or from Font1 before any selection.
 */
#include "graphics/Font.h"

#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "resources/ResourceGetters.h"

void ForgetFontPictures() {
    Font1.sprite = nullptr;
    Font2.sprite = nullptr;
}

Font& CurrentFont() { return graphics.currentFont != nullptr ? *graphics.currentFont : Font1; }

void selectFont(int n) {
    Font& font = n == 1 ? Font1 : Font2;
    font.sprite = getSprite(font.name);
    graphics.currentFont = &font;
    // Without a screen bitmap the font still becomes current; only the copy of its metrics is
    // skipped.
    if (screenBitmap == nullptr) return;
    screenBitmap->glyphCellWidth = static_cast<int16_t>(font.cellWidth);
    screenBitmap->lineHeight = static_cast<int16_t>(font.lineHeight);
}

int32_t fontSpacing() { return CurrentFont().spacing; }

int32_t glyphWidth(uint8_t c) { return CurrentFont().glyphs[c].width; }

int32_t glyphHeight(uint8_t c) { return CurrentFont().glyphs[c].height; }
