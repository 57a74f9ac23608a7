// The weapon in front of the view (through drawSprite): a textured polygon
// drawn column by column without depth. Keyed pictures (flag 8) show their
// nonzero texels as they are.
//
// Pictures without flag 8 are this game's own choice: texel 0 stays
// transparent as well; a translucent picture (flag 1) is blended over what
// is behind it like a translucent sprite of the view, and any other picture
// is darkened to the light-table row its depth selects (row j shows a
// colour at (32 - j) / 32 of its brightness, as the light tables do).

#include <algorithm>

#include "graphics/ColourOps.h"
#include "graphics/ColumnWalk.h"
#include "graphics/FillClip.h"
#include "graphics/FillTarget.h"
#include "graphics/LightLevel.h"
#include "graphics/PixelFormat.h"
#include "graphics/PolygonOutline.h"
#include "graphics/ScreenBitmap.h"
#include "graphics/TexelRows.h"
#include "graphics/TextureEffect.h"
#include "resources/Sprite.h"

namespace {

enum class TableMode { Keyed, Translucent, Shaded };

struct TableTexture {
    const uint16_t* texels;
    int32_t width;
    int32_t height;
};

template <typename Layout, TableMode Mode>
inline uint16_t TablePixel(uint16_t texel, uint16_t behind, uint32_t level) {
    if constexpr (Mode == TableMode::Keyed) return texel;
    if constexpr (Mode == TableMode::Translucent) return Blend<Layout>(texel, behind);
    return Scale<Layout>(texel, level);
}

template <typename Layout, TableMode Mode>
void DrawColumns(const PolygonOutline& outline, const TableTexture& t, const FillClip& clip, bool reversed) {
    const ptrdiff_t pitch = FramePitch();
    WalkColumns(outline.vertices, outline.texCoords, outline.count, outline.leftmost, reversed, clip.x0,
                std::min(outline.maxX, clip.x1), [&](const PolygonColumn& c) {
                    ClippedSpan cut;
                    const int32_t column = c.u >> 16;
                    if (!ClipSpan(c.topY >> 16, c.bottomY >> 16, c.topV, c.bottomV, clip, cut)) return;
                    if (column < 0 || column >= t.width) return;
                    const uint32_t level = static_cast<uint32_t>(32 - LightTableRow(c.depth));
                    const RowRange rows = TexelRows(cut.v, cut.dv, cut.bottom - cut.top, t.height);
                    uint16_t* pixel = FramePixel(c.x, cut.top + rows.first);
                    int32_t v = cut.v + rows.first * cut.dv;
                    for (int32_t k = rows.first; k < rows.end; ++k, pixel += pitch, v += cut.dv) {
                        const uint16_t texel = t.texels[(v >> 16) * t.width + column];
                        if (texel != 0) *pixel = TablePixel<Layout, Mode>(texel, *pixel, level);
                    }
                });
}

template <typename Layout>
void DrawInMode(const PolygonOutline& outline, const TableTexture& texture, const FillClip& clip, uint16_t flags) {
    const bool reversed = flags & SpriteReversedOutline;
    if (flags & SpriteKeyed)
        DrawColumns<Layout, TableMode::Keyed>(outline, texture, clip, reversed);
    else if (flags & SpriteTranslucent)
        DrawColumns<Layout, TableMode::Translucent>(outline, texture, clip, reversed);
    else
        DrawColumns<Layout, TableMode::Shaded>(outline, texture, clip, reversed);
}

}  // namespace

void ScreenBitmap::fillPolygonTable(const PolygonVertex* vertices, Sprite* sprite, const TexCoord* texCoords,
                                    int32_t count) {
    PolygonOutline outline;
    if (!PrepareOutline(outline, vertices, texCoords, count, *sprite)) return;
    const FillClip clip = FillClipFor(*this, false);
    if (outline.minX >= std::min(outline.maxX, clip.x1)) return;
    const TableTexture texture{TextureTexels(*sprite), sprite->width, sprite->height};
    if (pixelFormat == PixelFormat565)
        DrawInMode<Layout565>(outline, texture, clip, sprite->flags);
    else
        DrawInMode<Layout555>(outline, texture, clip, sprite->flags);
}
