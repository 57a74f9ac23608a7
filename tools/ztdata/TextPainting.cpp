/*
 * Blends text coverage onto a picture as alpha. The flat shadow layer goes down first, offset by
 * style.shadow, and the gradient ink layer goes over it.
 */
#include "TextPainting.h"

#include "Painter.h"

namespace {

void PaintLayer(RgbaImage& picture, const Coverage& text, int x, int y, const std::function<Rgb(int row)>& colour) {
    for (int row = 0; row < text.height; ++row)
        for (int column = 0; column < text.width; ++column) {
            const uint8_t value = text.at(column, row);
            if (value > 0) Blend(picture, x + column, y + row, colour(row), static_cast<float>(value) / 255.0f);
        }
}

}  // namespace

void PaintText(RgbaImage& picture, const Coverage& text, int x, int y, const TextStyle& style) {
    if (style.shadow > 0)
        PaintLayer(picture, text, x + style.shadow, y + style.shadow, [&](int) { return style.shadowColour; });
    PaintLayer(picture, text, x, y, [&](int row) {
        // The gradient runs from top at row 0 to bottom at the last row. The max with 1 keeps
        // one-row text from dividing by zero.
        return Mix(style.top, style.bottom, static_cast<float>(row) / static_cast<float>(std::max(1, text.height - 1)));
    });
}
