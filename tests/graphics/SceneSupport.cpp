#include "SceneSupport.h"

#include "graphics/DepthBuffer.h"
#include "graphics/PixelFormat.h"

namespace zttest {

SceneTextures MakeSceneTextures() {
    // Colours from 24-bit values, so that both pixel formats get their own.
    const uint16_t brick = rgb16(0xB04020), mortar = rgb16(0xC0C0B0), stone = rgb16(0x607080);
    SceneTextures t;
    t.wall = MakeSprite(64, 64, 0, [&](int x, int y) {
        const int u = (y * 64 + x) / 64, v = (y * 64 + x) % 64;  // stored column by column
        const bool joint = v % 16 == 0 || (u + (v / 16) * 8) % 32 == 0;
        return joint ? mortar : static_cast<uint16_t>(brick + ((u * 7 + v * 3) % 4));
    });
    t.floor = MakeSprite(128, 128, 0, [&](int x, int y) {
        return ((x / 16) + (y / 16)) % 2 ? stone : rgb16(0x303850 + static_cast<uint32_t>((x * y) % 32));
    });
    t.ceiling = MakeSprite(64, 64, 0, [](int x, int y) { return rgb16(x % 8 == 0 || y % 8 == 0 ? 0x202020 : 0x8080A0); });
    t.keyed = MakeSprite(32, 32, 8, [](int x, int y) {
        const int dx = x - 16, dy = y - 16;
        return dx * dx + dy * dy < 196 ? rgb16(0x20C040 + static_cast<uint32_t>(x * 4)) : uint16_t{0};
    });
    t.glass = MakeSprite(16, 16, 1, [](int x, int y) { return x == y ? uint16_t{0} : rgb16(0x80C0FF); });
    return t;
}

void DrawScene(ScreenBitmap& screen, SceneTextures& t) {
    graphics.floorView = FloorProjection{(32 * 128 * 4096) >> 2, 100, 160};
    screen.setClip(0, 0, 319, 200);
    screen.foregroundColour = 0;
    screen.fillRect(0, 0, 319, 199);
    DepthBuffer.clear();
    // Floor below the eye (100 units up) and ceiling 180 units above it.
    const PolygonVertex floor[4] = {{-600, 100, 3000}, {600, 100, 3000}, {600, 100, 200}, {-600, 100, 200}};
    const PolygonVertex ceiling[4] = {{-600, -180, 3000}, {600, -180, 3000}, {600, -180, 200}, {-600, -180, 200}};
    screen.fillPolygonPerspective(floor, t.floor.get(), nullptr, 4);
    screen.fillPolygonPerspective(ceiling, t.ceiling.get(), nullptr, 4);
    // A far wall across the view, then a near wall at an angle, tall enough
    // to repeat its texture.
    const PolygonVertex far[4] = {{40, 70, 2600}, {280, 70, 2600}, {280, 125, 2600}, {40, 125, 2600}};
    const TexCoord farTex[4] = {{0, 0}, {63, 0}, {63, 63}, {0, 63}};
    screen.fillPolygonLit(far, t.wall.get(), farTex, 4);
    const PolygonVertex nearWall[4] = {{-30, -40, 300}, {90, 20, 900}, {90, 160, 900}, {-30, 230, 300}};
    const TexCoord nearTex[4] = {{0, 0}, {63, 0}, {63, 127}, {0, 127}};
    screen.fillPolygonLit(nearWall, t.wall.get(), nearTex, 4);
    // Sprites after the walls: one half hidden behind the near wall.
    const PolygonVertex monster[4] = {{70, 80, 1200}, {130, 80, 1200}, {130, 140, 1200}, {70, 140, 1200}};
    screen.fillPolygonLit(monster, t.keyed.get(), nullptr, 4);
    const PolygonVertex pane[4] = {{180, 60, 700}, {260, 60, 700}, {260, 150, 700}, {180, 150, 700}};
    screen.fillPolygonLit(pane, t.glass.get(), nullptr, 4);
    // The weapon in front of everything.
    screen.drawSprite(200, 150, t.keyed.get(), 48, 48);
}

}  // namespace zttest
