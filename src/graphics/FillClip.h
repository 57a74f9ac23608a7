#pragma once
// The rectangle a polygon fill may draw in: the mirrored clip rectangle,
// cut to the screen bitmap and, for fills that keep depth, to the depth
// buffer, so that no clip setting and no bitmap size leads a fill outside
// the pixels or depths that exist.

#include <algorithm>
#include <cstdint>

class Bitmap;

struct FillClip {
    int32_t x0;
    int32_t x1;  // inclusive
    int32_t y0;
    int32_t y1;  // inclusive
};

FillClip FillClipFor(const Bitmap& bitmap, bool withDepth);

// A column span between rows top and bottom with the texture row running
// from topV to bottomV (16.16), cut to the clip rectangle's rows: rows top ..
// bottom - 1 are drawn, a span reaching past the clip's last row drawn
// through that row, the top raised to the first row with v advanced to
// match.
struct ClippedSpan {
    int32_t top;
    int32_t bottom;
    int32_t v;
    int32_t dv;
};

// False when no row of the span is left. Every column of a wall or sprite
// passes here, so it is inline.
inline bool ClipSpan(int32_t top, int32_t bottom, int32_t topV, int32_t bottomV, const FillClip& clip,
                     ClippedSpan& span) {
    if (clip.y0 > bottom || top > clip.y1 || bottom <= top) return false;
    span.dv = (bottomV - topV) / (bottom - top);
    span.bottom = std::min(bottom, clip.y1 + 1);
    span.v = topV;
    span.top = top;
    if (top < clip.y0) {
        span.v += (clip.y0 - top) * span.dv;
        span.top = clip.y0;
    }
    return span.top < span.bottom;
}

// Lengthens a column span (rows top .. bottom - 1, texture rows topV to
// bottomV) by `rows` at each end, its texture rows stepping on as before.
// Done before clipping, so that a span ending just outside the clip still
// reaches into it.
inline void WidenSpan(int32_t& top, int32_t& bottom, int32_t& topV, int32_t& bottomV, int32_t rows) {
    if (bottom <= top) return;
    const int32_t dv = (bottomV - topV) / (bottom - top);
    top -= rows;
    bottom += rows;
    topV -= rows * dv;
    bottomV += rows * dv;
}
