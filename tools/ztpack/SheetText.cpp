/*
 * Draws text labels into RGBA pictures with FreeType, loading one font face from a fixed path on
 * construction. The constructor stops at the first FreeType failure, leaving face null, so
 * available() is false and draw() does nothing; the destructor frees only what was created. For
 * each character, draw() renders a grayscale bitmap, lightens the picture through Plot and moves
 * the pen right by the glyph's advance.
 */
#include "SheetText.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {

constexpr const char* FontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void Plot(RgbaImage& image, int x, int y, int coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    uint8_t* pixel = image.at(x, y);
    // Each colour channel keeps the larger of its value and the coverage, so overlapping glyphs
    // never darken each other; alpha becomes opaque even where coverage is 0.
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(std::max<int>(pixel[c], coverage));
    pixel[3] = 255;
}

}  // namespace

struct SheetText::Font {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

SheetText::SheetText(int pixelSize) : font_(std::make_unique<Font>()) {
    if (FT_Init_FreeType(&font_->library) != 0) return;
    if (FT_New_Face(font_->library, FontPath, 0, &font_->face) != 0) {
        font_->face = nullptr;
        return;
    }
    FT_Set_Pixel_Sizes(font_->face, 0, static_cast<FT_UInt>(pixelSize));
}

SheetText::~SheetText() {
    if (font_->face != nullptr) FT_Done_Face(font_->face);
    if (font_->library != nullptr) FT_Done_FreeType(font_->library);
}

bool SheetText::available() const { return font_->face != nullptr; }

void SheetText::draw(RgbaImage& image, int x, int y, const std::u32string& text) {
    if (!available()) return;
    for (char32_t point : text) {
        // A character whose load fails is skipped, and the pen does not move for it.
        if (FT_Load_Char(font_->face, point, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = font_->face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned column = 0; column < bitmap.width; ++column)
                Plot(image, x + glyph->bitmap_left + static_cast<int>(column), y - glyph->bitmap_top + static_cast<int>(row),
                     bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column]);
        // The advance is in 26.6 fixed point, so shifting by 6 drops the fraction, e.g. 640
        // becomes 10 pixels.
        x += static_cast<int>(glyph->advance.x >> 6);
    }
}
