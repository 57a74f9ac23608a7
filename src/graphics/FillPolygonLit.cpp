// Walls, doors and sprites of the view: a textured polygon drawn column by
// column, lit by depth, with keyed and translucent pictures tested against
// the depth buffer.

#include <algorithm>

#include "graphics/ColumnRun.h"
#include "graphics/ColumnWalk.h"
#include "graphics/FillClip.h"
#include "graphics/LightLevel.h"
#include "graphics/LitSpan.h"
#include "graphics/OpaqueDepths.h"
#include "graphics/OpaqueSpans.h"
#include "graphics/PixelFormat.h"
#include "graphics/PolygonOutline.h"
#include "graphics/ScreenBitmap.h"
#include "graphics/SpriteSpans.h"
#include "graphics/TextureEffect.h"
#include "resources/Sprite.h"

namespace {

enum class SpanMode { Opaque, Keyed, Translucent };

// Walls reach this many rows further at each end, their texture carried on:
// a floor or ceiling meeting a wall rounds its edge its own way, and the
// wall covers the rows between the two.
constexpr int32_t OpaqueWidening = 2;

template <typename Layout, SpanMode Mode>
void DrawColumns(const PolygonOutline& outline, const LitTexture& texture, const FillClip& clip, bool reversed) {
    const ptrdiff_t pitch = FramePitch();
    const auto paint = [&](const LitSpan* spans, int32_t count) {
        if constexpr (Mode == SpanMode::Opaque)
            PaintOpaqueRun<Layout>(texture, spans, count, pitch, clip.x1);
        else
            PaintTestedRun<Layout, Mode == SpanMode::Translucent>(texture, spans, count, pitch);
    };
    ColumnRun<LitSpan, decltype(paint)> run(paint);
    OpaqueDepths depths;
    WalkColumns(outline.vertices, outline.texCoords, outline.count, outline.leftmost, reversed, clip.x0,
                std::min(outline.maxX, clip.x1), [&](const PolygonColumn& c) {
                    // The span is widened by one row at each end, an opaque one
                    // by more.
                    int32_t top = (c.topY >> 16) - 1, bottom = (c.bottomY >> 16) + 1, topV = c.topV,
                            bottomV = c.bottomV;
                    if constexpr (Mode == SpanMode::Opaque) WidenSpan(top, bottom, topV, bottomV, OpaqueWidening);
                    ClippedSpan cut;
                    if (!ClipSpan(top, bottom, topV, bottomV, clip, cut)) return;
                    const auto depth = static_cast<uint16_t>(std::clamp(c.depth, 0, 0xFFFF));
                    run.add(MakeLitSpan(texture, c.x, cut, c.u + 0x8000, depth, WallLightLevel(c.depth),
                                        Mode == SpanMode::Opaque));
                    // Opaque surfaces set their depth without testing it in
                    // depth rows top / 2 up to, not including, bottom / 2.
                    if constexpr (Mode == SpanMode::Opaque) depths.add(c.x, cut.top / 2, cut.bottom / 2, depth);
                });
    run.flush();
    depths.flush();
}

template <typename Layout>
void DrawInMode(const PolygonOutline& outline, const LitTexture& texture, const FillClip& clip, uint16_t flags) {
    const bool reversed = flags & SpriteReversedOutline;
    if (flags & SpriteTranslucent)
        DrawColumns<Layout, SpanMode::Translucent>(outline, texture, clip, reversed);
    else if (flags & SpriteKeyed)
        DrawColumns<Layout, SpanMode::Keyed>(outline, texture, clip, reversed);
    else
        DrawColumns<Layout, SpanMode::Opaque>(outline, texture, clip, reversed);
}

// 6, 7 or 8 for a square texture of 64, 128 or 256 texels, else 0.
int32_t SquareBits(const Sprite& sprite) {
    const int32_t w = sprite.width;
    if (w != sprite.height) return 0;
    return w == 64 ? 6 : w == 128 ? 7 : w == 256 ? 8 : 0;
}

}  // namespace

void ScreenBitmap::fillPolygonLit(const PolygonVertex* vertices, Sprite* sprite, const TexCoord* texCoords,
                                  int32_t count) {
    PolygonOutline outline;
    if (!PrepareOutline(outline, vertices, texCoords, count, *sprite)) return;
    const FillClip clip = FillClipFor(*this, true);
    // Rows a widened wall reaches beyond its outline.
    constexpr int32_t reach = 1 + OpaqueWidening;
    if (outline.maxX < clip.x0 || outline.minX > clip.x1 || outline.maxY + reach < clip.y0 ||
        outline.minY - reach > clip.y1)
        return;
    if (outline.minX >= outline.maxX) return;
    const LitTexture texture{TextureTexels(*sprite), sprite->width, sprite->height, SquareBits(*sprite)};
    if (pixelFormat == PixelFormat565)
        DrawInMode<Layout565>(outline, texture, clip, sprite->flags);
    else
        DrawInMode<Layout555>(outline, texture, clip, sprite->flags);
}
