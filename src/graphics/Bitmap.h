#pragma once
// A drawing surface: size, clip rectangle, colours and font figures, and
// 22 drawing operations in a fixed slot order. The base class draws spans,
// lines and rectangles through getPixel and setPixel, so a surface that
// only supplies pixel access can draw anything but sprites and polygons.

#include <cstdint>

#include "graphics/Polygon.h"

struct Sprite;

// A timed screen region: aged once per drawn frame by updateRegions.
struct RegionNode {
    int16_t x;
    int16_t y;
    int16_t width;
    int16_t height;
    int16_t countdown;
    RegionNode* previous;
    RegionNode* next;
};

class Bitmap {
public:
    Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Slots 0-8: pixels, byte spans (255 marks a transparent byte) and lines.
    virtual uint16_t getPixel(int32_t x, int32_t y);
    virtual void setPixel(int32_t x, int32_t y, uint16_t colour);
    virtual void readSpan(int32_t x, int32_t y, int32_t count, uint8_t* dst);
    virtual void writeSpanKeyed(int32_t x, int32_t y, int32_t count, const uint8_t* src);
    virtual void copySpan(int32_t x, int32_t y, int32_t count, const uint8_t* src);
    virtual void hLine(int32_t xStart, int32_t y, int32_t xEnd, uint16_t colour);
    virtual void vLine(int32_t x, int32_t yStart, int32_t yEnd, uint16_t colour);
    virtual void line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour);
    virtual void lineInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour);
    // Slot 9.
    virtual ~Bitmap();
    // Slots 10-18.
    virtual void reservedHook10() {}
    virtual void onDisplayFlagA(uint8_t) {}
    virtual void onDisplayFlagB(uint8_t) {}
    virtual void clear();
    virtual void updateRegions() {}
    virtual void fillRect(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    virtual void drawSpriteScaled(int32_t, int32_t, Sprite*, int32_t, int32_t) {}
    virtual void drawSprite(int32_t, int32_t, Sprite*, int32_t, int32_t) {}
    virtual void reservedHook18() {}
    // Slots 19-21: textured polygons.
    virtual void fillPolygonPerspective(const PolygonVertex*, Sprite*, const TexCoord*, int32_t) {}
    virtual void fillPolygonTable(const PolygonVertex*, Sprite*, const TexCoord*, int32_t) {}
    virtual void fillPolygonLit(const PolygonVertex*, Sprite*, const TexCoord*, int32_t) {}

    // Stores the size and makes the clip rectangle the whole surface (the
    // mirrored clip is left alone).
    void setSize(int32_t width, int32_t height, uint8_t mode);
    // Sets the clip rectangle and its mirror; x1 or y1 below 2 counts as
    // unset. Returns 1.
    int32_t setClip(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void toggleDisplayFlags();

    RegionNode* regionHead = nullptr;
    RegionNode* regionCursor = nullptr;
    uint16_t foregroundColour = 15;
    uint16_t backgroundColour = 0;
    uint16_t textColour = 15;
    uint16_t textBackgroundColour = 0;
    int16_t glyphCellWidth = 0;
    int16_t lineHeight = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t clipX0 = 0;
    int32_t clipY0 = 0;
    int32_t clipX1 = 0;
    int32_t clipY1 = 0;
    uint8_t palette[768];
    uint8_t displayFlagA = 1;
    uint8_t displayFlagB = 0;
    uint8_t mode = 0;
};
