/*
 * Measures and draws text with the current font's glyphs. measureText adds up each line's glyph
 * widths plus the font's spacing, keeps the widest line and counts lines in the screen bitmap's
 * line height. printToSprite formats into a small buffer, clears the target sprite and copies each
 * glyph's rectangle from the font picture, clipped against both pictures, moving the pen right per
 * glyph and down per line. Both stop at NUL or '$'.
 */
#include "graphics/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "graphics/GraphicsState.h"
#include "graphics/PixelFormat.h"
#include "resources/Sprite.h"

namespace {

constexpr size_t FormattedTextSize = 80;

bool TextEnds(char c) { return c == '\0' || c == '$'; }

// With no screen bitmap the line height is 0, so measured heights are 0 and drawn lines land on
// top of each other.
int32_t ScreenLineHeight() { return screenBitmap != nullptr ? screenBitmap->lineHeight : 0; }

// Copies a glyph rectangle of the font picture to the target at (px, py),
// leaving out black pixels and whatever lies outside either picture.
void CopyGlyph(const Sprite& font, const Glyph& g, Sprite& target, int32_t px, int32_t py) {
    const uint16_t black = StandardColours.black;
    // Clipping: left is the largest of 0, -g.x and -px, so a glyph drawn at px = -3 starts at its
    // column 3; right is the smallest of the glyph width, the font picture left of g.x and the
    // target left of px, so an 8-wide glyph at px = target.width - 5 draws columns 0..4 only.
    const int32_t left = std::max({0, -g.x, -px});
    const int32_t right = std::min({g.width, font.width - g.x, target.width - px});
    const int32_t top = std::max({0, -g.y, -py});
    const int32_t bottom = std::min({g.height, font.height - g.y, target.height - py});
    for (int32_t r = top; r < bottom; ++r) {
        // The row offset is widened to ptrdiff_t before the multiply, so it is done in
        // pointer-sized arithmetic rather than int32.
        const uint16_t* source = font.pixels + static_cast<ptrdiff_t>(g.y + r) * font.width;
        uint16_t* destination = target.pixels + static_cast<ptrdiff_t>(py + r) * target.width;
        for (int32_t c = left; c < right; ++c)
            if (source[g.x + c] != black) destination[px + c] = source[g.x + c];
    }
}

}  // namespace

TextSize measureText(const char* text) {
    const Font& font = CurrentFont();
    // The height starts at one line, so even an empty text measures one line high.
    TextSize size{0, ScreenLineHeight()};
    int32_t line = 0;
    for (; !TextEnds(*text); ++text) {
        const uint8_t c = static_cast<uint8_t>(*text);
        if (c == '\n') {
            size.width = std::max(size.width, line);
            line = 0;
            size.height += ScreenLineHeight();
        } else if (c != '\r') {
            // The unsigned cast makes characters above 127 index glyphs 128..255. Each character
            // also adds the spacing, so the last one's trailing spacing counts in the width.
            line += font.glyphs[c].width + font.spacing;
        }
    }
    // The last line has no '\n' after it, so it is measured here.
    size.width = std::max(size.width, line);
    return size;
}

void printToSprite(Sprite* target, int32_t x, int32_t y, const char* format, ...) {
    char text[FormattedTextSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // A negative size clears nothing instead of turning into a huge count.
    std::memset(target->pixels, 0, static_cast<size_t>(std::max(target->size, 0)));
    const Font& font = CurrentFont();
    int32_t px = x, py = y;
    for (const char* p = text; !TextEnds(*p); ++p) {
        const Glyph& glyph = font.glyphs[static_cast<uint8_t>(*p)];
        // Characters whose glyph is zero-wide draw nothing and leave the pen where it is.
        if (glyph.width == 0 || *p == '\r') continue;
        if (*p == '\n') {
            px = x;
            py += ScreenLineHeight();
            continue;
        }
        // A font with no picture still moves the pen, so positions stay the same as with one.
        if (font.sprite != nullptr) CopyGlyph(*font.sprite, glyph, *target, px, py);
        px += glyph.width + font.spacing;
    }
}
