#pragma once
// The one screen bitmap: draws straight into the display's back buffer
// through the row table of FrameBufferView, and owns the depth buffer that
// the polygon fills test and write.

#include "graphics/Bitmap.h"

class ScreenBitmap : public Bitmap {
public:
    // Takes its size from the display mode (at most the row table's 768
    // rows), computes LayoutScale and creates the depth buffer.
    explicit ScreenBitmap(uint16_t* pixelBase);
    ~ScreenBitmap() override;

    // Whole 16-bit pixels. The span slots keep the base class's byte
    // conventions over these pixels: a read span holds each pixel's low byte
    // (255 for the background colour) and written bytes become pixels 0..254.
    // Pixel access outside the bitmap reads 0 and writes nothing.
    uint16_t getPixel(int32_t x, int32_t y) override;
    void setPixel(int32_t x, int32_t y, uint16_t colour) override;
    // Rows and columns outside the bitmap are left out.
    void hLine(int32_t xStart, int32_t y, int32_t xEnd, uint16_t colour) override;
    void vLine(int32_t x, int32_t yStart, int32_t yEnd, uint16_t colour) override;
    void updateRegions() override;
    void drawSpriteScaled(int32_t x, int32_t y, Sprite* sprite, int32_t width, int32_t height) override;
    void drawSprite(int32_t x, int32_t y, Sprite* sprite, int32_t width, int32_t height) override;
    void fillPolygonPerspective(const PolygonVertex* vertices, Sprite* sprite, const TexCoord* texCoords,
                                int32_t count) override;
    void fillPolygonTable(const PolygonVertex* vertices, Sprite* sprite, const TexCoord* texCoords,
                          int32_t count) override;
    void fillPolygonLit(const PolygonVertex* vertices, Sprite* sprite, const TexCoord* texCoords,
                        int32_t count) override;

private:
    bool inside(int32_t x, int32_t y) const { return x >= 0 && x < width && y >= 0 && y < height; }
};
