#pragma once
// Shared by the renderer tests: levels written as text on the world tests'
// library (walls, floors of one cell's width, a door, a decoration), a
// recording bitmap that notes the polygons it is asked to fill, and a view
// made by hand.

#include <string>
#include <vector>

#include "graphics/Bitmap.h"
#include "render/RenderState.h"
#include "render/ViewState.h"
#include "world/WorldTest.h"

namespace zttest {

// Cells 256 units wide; "." a floor at 0 with its ceiling at 1000, "h" a
// floor 200 up; "W" an opaque wall block (its 8-row texture stretched over
// its 1000 units of height); "D" a door; "L" a decoration; "M" the player
// with its eye 100 above the floor.
inline std::string RenderLevel(int width, int length, const std::string& things, int maxLenTrace = 64) {
    std::string level = "[Game Ini]\nLevel Width=" + std::to_string(width) + "\nLevel Length=" + std::to_string(length) +
                        "\nCell Side=256\nMaxLenTrace=" + std::to_string(maxLenTrace) +
                        "\n[Palette]\nPalette=PAL\n[Light]\nLight=LIGHT\n"
                        "[Game Object]\nSprite=FLOOR 0\nFlic=STEP\nW 2 2 128 1000 0\n"
                        ". 0 16 8 0 0 1000 CEIL FLOOR STEP STEP\nh 0 16 8 200 0 800 CEIL FLOOR STEP STEP\n"
                        "Sprite=DOOR 0\nD 7 0 1 0 0 0 0 0\nSprite=THING 8\nL 6 8 1 0 0\n"
                        "M 1 24 1 100 0 100 0 10 100 0 100 0 0 0 0 0 0 0 0 s1 s2 0 0 0\n[TMap]\n";
    level += things;
    level += "[FCMap]\n";
    for (int row = 0; row < length; ++row) level += std::string(static_cast<size_t>(width), '.') + "\n";
    return level;
}

// One polygon fill the view asked for.
struct FillCall {
    enum Kind { Lit, Perspective } kind;
    Sprite* sprite;
    std::vector<PolygonVertex> vertices;
};

class RecordingBitmap : public Bitmap {
public:
    RecordingBitmap() { setSize(320, 200, 2); }
    void fillPolygonPerspective(const PolygonVertex* v, Sprite* sprite, const TexCoord*, int32_t count) override {
        calls.push_back(FillCall{FillCall::Perspective, sprite, {v, v + count}});
    }
    void fillPolygonLit(const PolygonVertex* v, Sprite* sprite, const TexCoord*, int32_t count) override {
        calls.push_back(FillCall{FillCall::Lit, sprite, {v, v + count}});
    }
    std::vector<FillCall> calls;
};

// A full-size view of a 320 x 200 screen from (x, y, z) at the heading.
inline ViewState ViewFrom(int32_t x, int32_t y, int32_t z, int16_t heading, Bitmap* target = nullptr) {
    ViewRecord record = ViewRecordTemplate;
    record.cameraX = x;
    record.cameraY = y;
    record.cameraZ = z;
    record.heading = heading;
    record.target = target;
    return MakeViewState(record, 0);
}

}  // namespace zttest
