// The weapon in front of the view (through drawSprite): a textured polygon
// walked column by column without depth, and drawn a row at a time where
// neighbouring columns share their rows. Keyed pictures (flag 8) show their
// nonzero texels as they are.
//
// Pictures without flag 8 are this game's own choice: texel 0 stays
// transparent as well; a translucent picture (flag 1) is blended over what
// is behind it like a translucent sprite of the view, and any other picture
// is darkened to the light-table row its depth selects (row j shows a
// colour at (32 - j) / 32 of its brightness, as the light tables do).

#include <algorithm>

#include "graphics/ColourOps.h"
#include "graphics/ColumnRun.h"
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

// One clipped column of the picture: rows top .. bottom - 1 of column x,
// its texel column, the texture row v at the top (16.16) and its step, the
// rows k of the span that read inside the picture, and the light level.
struct TableSpan {
    int32_t x, top, bottom;
    int32_t column;
    int32_t v, dv;
    RowRange rows;
    uint32_t level;
};

template <typename Layout, TableMode Mode>
void PaintColumn(const TableTexture& t, const TableSpan& s, ptrdiff_t pitch) {
    uint16_t* pixel = FramePixel(s.x, s.top + s.rows.first);
    int32_t v = s.v + s.rows.first * s.dv;
    for (int32_t k = s.rows.first; k < s.rows.end; ++k, pixel += pitch, v += s.dv) {
        const uint16_t texel = t.texels[(v >> 16) * t.width + s.column];
        if (texel != 0) *pixel = TablePixel<Layout, Mode>(texel, *pixel, s.level);
    }
}

// Neighbouring columns that share their rows (see SameRows), a row at a
// time: a row's texels and pixels lie side by side, where a column's lie a
// whole row apart.
template <typename Layout, TableMode Mode>
void PaintRows(const TableTexture& t, const TableSpan* spans, int32_t count) {
    const TableSpan& s = spans[0];
    int32_t v = s.v + s.rows.first * s.dv;
    for (int32_t k = s.rows.first; k < s.rows.end; ++k, v += s.dv) {
        const uint16_t* texels = t.texels + (v >> 16) * t.width;
        uint16_t* pixel = FramePixel(s.x, s.top + k);
        for (int32_t i = 0; i < count; ++i) {
            const uint16_t texel = texels[spans[i].column];
            if (texel != 0) pixel[i] = TablePixel<Layout, Mode>(texel, pixel[i], s.level);
        }
    }
}

template <typename Layout, TableMode Mode>
void DrawColumns(const PolygonOutline& outline, const TableTexture& t, const FillClip& clip, bool reversed) {
    const ptrdiff_t pitch = FramePitch();
    const auto paint = [&](const TableSpan* spans, int32_t count) {
        if (SameRows(spans, count)) return PaintRows<Layout, Mode>(t, spans, count);
        for (int32_t i = 0; i < count; ++i) PaintColumn<Layout, Mode>(t, spans[i], pitch);
    };
    ColumnRun<TableSpan, decltype(paint)> run(paint);
    WalkColumns(outline.vertices, outline.texCoords, outline.count, outline.leftmost, reversed, clip.x0,
                std::min(outline.maxX, clip.x1), [&](const PolygonColumn& c) {
                    ClippedSpan cut;
                    const int32_t column = c.u >> 16;
                    if (!ClipSpan(c.topY >> 16, c.bottomY >> 16, c.topV, c.bottomV, clip, cut)) return;
                    if (column < 0 || column >= t.width) return;
                    const uint32_t level = static_cast<uint32_t>(32 - LightTableRow(c.depth));
                    const RowRange rows = TexelRows(cut.v, cut.dv, cut.bottom - cut.top, t.height);
                    run.add(TableSpan{c.x, cut.top, cut.bottom, column, cut.v, cut.dv, rows, level});
                });
    run.flush();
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
