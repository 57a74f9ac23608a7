#include "FontPages.h"

#include <algorithm>

#include "Painter.h"
#include "TextRenderer.h"

namespace {

// Coverage below this stays black, so that glyph edges do not leave a
// dark fringe over the view.
constexpr int InkThreshold = 72;

// Column x of a glyph squeezed from `from` columns into `to`: the strongest
// coverage among the source columns it covers.
uint8_t Squeezed(const Coverage& glyph, int x, int y, int to) {
    const int first = x * glyph.width / to, last = std::max(first, (x + 1) * glyph.width / to - 1);
    uint8_t value = 0;
    for (int sx = first; sx <= last; ++sx) value = std::max(value, glyph.at(sx, y));
    return value;
}

void DrawGlyph(RgbaImage& page, const GlyphBox& box, int baseline, const TextRenderer& text) {
    const Coverage glyph = text.render(std::string(1, static_cast<char>(box.code)));
    const int width = std::min(glyph.width, std::max(1, box.width - 1));
    const int left = box.x + (box.width - width) / 2;
    const int top = box.y + baseline - glyph.baseline;
    for (int y = 0; y < glyph.height; ++y) {
        const int py = top + y;
        if (py < box.y || py >= box.y + box.height) continue;
        const float t = static_cast<float>(py - box.y) / static_cast<float>(baseline);
        const Rgb colour = Mix(hue::Parchment, hue::Amber, std::min(t, 1.0f));
        for (int x = 0; x < width; ++x) {
            const uint8_t value = Squeezed(glyph, x, y, width);
            if (value >= InkThreshold) Put(page, left + x, py, Shade(colour, static_cast<float>(value) / 255.0f));
        }
    }
}

}  // namespace

RgbaImage FontPicture(const FontTable& table, int pixelSize) {
    RgbaImage page = NewPicture(FontPictureWidth(table), FontPictureHeight(table));
    const TextRenderer text(Typeface::SansBold, pixelSize);
    for (const GlyphBox& box : table.glyphs)
        if (box.code != '\n' && box.code != ' ') DrawGlyph(page, box, table.baseline, text);
    return page;
}

void AddFonts(DataSet& data) {
    data.sprite(Font1Table().name, FontPicture(Font1Table(), 30), 0, Sizing::Same);
    data.sprite(Font2Table().name, FontPicture(Font2Table(), 15), 0, Sizing::Same);
}
