/*
 * Decodes UTF-8 into code points and renders each glyph with FreeType. The glyph bitmaps are then
 * merged into one coverage map cropped to their ink. The hidden Face struct holds the FreeType
 * library and face; the constructor opens them and the destructor releases them, so copying is
 * deleted. render first records each bitmap and grows the bounding box, then copies every bitmap
 * into the map, shifted by the box's top left.
 */
#include "TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>

#include "ToolError.h"

namespace {

std::u32string CodePoints(const std::string& utf8) {
    std::u32string points;
    for (size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte's range gives the number of continuation bytes, and the mask keeps its
        // payload bits; each continuation then adds six bits. For example, C3 A9 gives extra 1,
        // then 3 from the mask, then (3 << 6) | 0x29, which is 0xE9.
        const int extra = byte < 0x80 ? 0 : byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
        char32_t point = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < utf8.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        points.push_back(point);
        i += static_cast<size_t>(extra) + 1;
    }
    return points;
}

struct Placed {
    int x, y;  // of the glyph bitmap's top left, relative to the pen start on the baseline
    FT_Bitmap bitmap;
    std::vector<uint8_t> pixels;
};

}  // namespace

struct TextRenderer::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

std::string FontFile(Typeface typeface) {
    const std::string folder = "/usr/share/fonts/truetype/dejavu/";
    switch (typeface) {
        case Typeface::Sans: return folder + "DejaVuSans.ttf";
        case Typeface::SansBold: return folder + "DejaVuSans-Bold.ttf";
        case Typeface::Serif: return folder + "DejaVuSerif.ttf";
        case Typeface::SerifBold: return folder + "DejaVuSerif-Bold.ttf";
        case Typeface::SansCondensedBold: return folder + "DejaVuSansCondensed-Bold.ttf";
    }
    return folder + "DejaVuSans.ttf";
}

TextRenderer::TextRenderer(Typeface typeface, int pixelSize) : face_(std::make_unique<Face>()) {
    const std::string path = FontFile(typeface);
    if (FT_Init_FreeType(&face_->library) != 0) Fail("FreeType does not start");
    // The library is released here because the constructor then fails with a ToolError, and the
    // destructor does not run for an unfinished object.
    if (FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
        FT_Done_FreeType(face_->library);
        Fail("cannot open the font " + path + " (Debian package fonts-dejavu-core)");
    }
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
}

TextRenderer::~TextRenderer() {
    FT_Done_Face(face_->face);
    FT_Done_FreeType(face_->library);
}

Coverage TextRenderer::render(const std::string& utf8) const {
    std::vector<Placed> glyphs;
    int pen = 0, left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (char32_t point : CodePoints(utf8)) {
        // A character FreeType cannot load is skipped without moving the pen.
        if (FT_Load_Char(face_->face, point, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face_->face->glyph;
        // bitmap_top counts upward from the baseline, so it is negated for rows that count down.
        // The pixels are copied out, row by pitch, because the next FT_Load_Char reuses the slot.
        Placed placed{pen + slot->bitmap_left, -slot->bitmap_top, slot->bitmap, {}};
        for (unsigned row = 0; row < slot->bitmap.rows; ++row)
            for (unsigned column = 0; column < slot->bitmap.width; ++column)
                placed.pixels.push_back(slot->bitmap.buffer[row * static_cast<unsigned>(slot->bitmap.pitch) + column]);
        // Empty bitmaps, such as a space, still advance the pen but leave the box alone.
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0) {
            left = std::min(left, placed.x);
            right = std::max(right, placed.x + static_cast<int>(slot->bitmap.width));
            top = std::min(top, placed.y);
            bottom = std::max(bottom, placed.y + static_cast<int>(slot->bitmap.rows));
        }
        glyphs.push_back(std::move(placed));
        pen += static_cast<int>(slot->advance.x >> 6);
    }
    Coverage coverage;
    // If no glyph had ink, left is still INT_MAX, so an empty coverage is returned.
    if (left > right) return coverage;
    coverage.width = right - left;
    coverage.height = bottom - top;
    // top is the highest ink row above the baseline, so its negation is the baseline's row in the
    // map.
    coverage.baseline = -top;
    coverage.values.assign(static_cast<size_t>(coverage.width) * coverage.height, 0);
    for (const Placed& glyph : glyphs)
        for (unsigned row = 0; row < glyph.bitmap.rows; ++row)
            for (unsigned column = 0; column < glyph.bitmap.width; ++column) {
                uint8_t& value = coverage.values[static_cast<size_t>(glyph.y - top + static_cast<int>(row)) * coverage.width +
                                                 static_cast<size_t>(glyph.x - left + static_cast<int>(column))];
                // Where glyphs overlap, the larger coverage is kept rather than the sum, so a
                // value never exceeds 255.
                value = std::max(value, glyph.pixels[row * glyph.bitmap.width + column]);
            }
    return coverage;
}
