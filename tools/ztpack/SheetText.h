#pragma once
// Small labels drawn into pictures with FreeType and the DejaVu Sans font.

#include <memory>
#include <string>

#include "Png.h"

class SheetText {
public:
    // Labels of `pixelSize` pixels; without the font, labels are left out.
    explicit SheetText(int pixelSize);
    ~SheetText();
    SheetText(const SheetText&) = delete;
    SheetText& operator=(const SheetText&) = delete;

    bool available() const;
    // Draws white text with its baseline at y, clipped to the picture.
    void draw(RgbaImage& image, int x, int y, const std::u32string& text);

private:
    struct Font;
    std::unique_ptr<Font> font_;
};
