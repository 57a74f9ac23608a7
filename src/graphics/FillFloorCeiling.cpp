// Floors and ceilings of the view: a level quadrilateral in view space,
// projected and drawn row by row from the horizon outwards. Every row has
// one depth and one light level; the texture is mapped per row edge and
// stepped linearly along the row.

#include <algorithm>
#include <cstdlib>

#include "graphics/ColourOps.h"
#include "graphics/FillClip.h"
#include "graphics/FillTarget.h"
#include "graphics/FloorEdgeRows.h"
#include "graphics/FloorRow.h"
#include "graphics/GraphicsState.h"
#include "graphics/HeldDepths.h"
#include "graphics/LightLevel.h"
#include "graphics/PixelCount.h"
#include "graphics/PixelFormat.h"
#include "graphics/ScreenBitmap.h"
#include "graphics/TextureEffect.h"
#include "resources/Sprite.h"

namespace {

// The plane in view: its height scaled by the projection, the row step away
// from the horizon, the near limit, and the texel of a row and column.
struct FloorPlane {
    const PolygonVertex* vertices;
    int32_t count;
    int32_t P;
    int32_t H;
    int32_t N;
    int32_t rowStep;
    int32_t horizon;
    FloorMapping mapping;
};

// The texture mapping constants from vertices 0, 1 and 3; false when the
// outline is degenerate.
bool MapTexture(FloorPlane& plane, int32_t textureWidth) {
    const PolygonVertex* q = plane.vertices;
    const int32_t dx1 = q[1].x - q[0].x, dz1 = q[1].z - q[0].z, dx3 = q[3].x - q[0].x, dz3 = q[3].z - q[0].z;
    const int32_t y0 = q[0].y, P2 = plane.P >> 15;
    FloorMapping& m = plane.mapping;
    m.W1 = std::max(textureWidth - 1, 0);
    if (m.W1 == 0) return true;  // never painted: only the depth is drawn
    const int32_t det = (dx1 * dz3 - dz1 * dx3) / m.W1;
    if (det == 0) return false;
    m.A = -dx3 * y0 * P2 / det;
    m.B = dz3 * y0 / det;
    m.C = (dx3 * q[0].z - dz3 * q[0].x) / det;
    m.D = dx1 * y0 * P2 / det;
    m.E = -dz1 * y0 / det;
    m.F = (dz1 * q[0].x - dx1 * q[0].z) / det;
    return true;
}

// The deepest row depth the edges' 16.16 steps carry.
constexpr int32_t MaxRowDepth = 32767;

struct Walk {
    int32_t rows = 0;
    int32_t startRow = 0;
};

// Walks the outline from the farthest vertex to the nearest in one
// direction, recording each row's edge and depth. Edges are cut at the near
// limit (the window's last row for floors, its first for ceilings). The row
// where the walk ends is recorded as well: a plane reaches the row of its
// near edge, whether a nearer plane, a wall or the window's edge meets it
// there. Rows past MaxFloorRows are not recorded.
Walk WalkEdges(const FloorPlane& plane, int32_t farthest, int32_t nearest, int32_t direction, EdgeRows& rows) {
    Walk walk;
    EdgeRun last{};
    int32_t lastCount = 0;
    const PolygonVertex* q = plane.vertices;
    for (int32_t i = farthest, edges = 0; i != nearest && edges < plane.count && walk.rows < MaxFloorRows; ++edges) {
        const int32_t j = (i + direction + plane.count) % plane.count;
        const int32_t za = q[i].z, xa = q[i].x;
        int32_t zb = q[j].z, xb = q[j].x;
        if (za <= plane.N) break;
        if (zb < plane.N) {
            xb += (plane.N - zb) * (xa - xb) / (za - zb);
            zb = plane.N;
        }
        const int32_t ra = plane.H / za, rb = plane.H / zb;
        const int32_t count = std::abs(rb - ra);
        i = j;
        if (count == 0) continue;
        if (lastCount == 0) walk.startRow = plane.horizon + ra;
        const int32_t sxa = plane.P / za * xa, sxb = plane.P / zb * xb;
        // The rows' depths in 16.16 stop at the largest the fixed point
        // holds; a depth buffer entry holds no more either way.
        const int32_t da = std::min(za, MaxRowDepth), db = std::min(zb, MaxRowDepth);
        last = EdgeRun{ra, plane.rowStep, sxa, (sxb - sxa) / count, da * 65536, (db - da) * 65536 / count};
        lastCount = std::min(count, MaxFloorRows - walk.rows);
        RecordEdgeRows(plane.mapping, last, lastCount, rows, walk.rows);
        walk.rows += lastCount;
    }
    if (lastCount > 0 && walk.rows < MaxFloorRows) {
        const EdgeRun end{last.ra + lastCount * last.rowStep, last.rowStep, last.sxa + lastCount * last.dsx, last.dsx,
                          last.z + lastCount * last.dz, last.dz};
        RecordEdgeRows(plane.mapping, end, 1, rows, walk.rows);
        ++walk.rows;
    }
    return walk;
}

// One row from xl to xr: texture (or black at level 0); returns the row's
// depths (none when the row draws nothing).
template <typename Layout>
DepthRun DrawRow(const FloorTexture& t, const FillClip& clip, int32_t y, const EdgeRows& left, const EdgeRows& right,
                 int32_t i, int32_t level) {
    int32_t xl = left.x[i], xr = right.x[i];
    if (clip.x0 > xr || xl > clip.x1 || xl >= xr) return DepthRun{};
    const int32_t step = 65536 / (xr - xl);
    const auto du = static_cast<uint32_t>((right.u[i] - left.u[i]) * step);
    const auto dv = static_cast<uint32_t>((right.v[i] - left.v[i]) * step);
    auto u = static_cast<uint32_t>(left.u[i] * 65536), v = static_cast<uint32_t>(left.v[i] * 65536);
    xr = std::min(xr, clip.x1);
    // A row starts a pixel early and takes its right end too: whichever way
    // a wall or plane beside it rounds their shared edge, the two meet.
    if (xl > clip.x0) {
        --xl;
        u -= du;
        v -= dv;
    }
    if (xl < clip.x0) {
        u += static_cast<uint32_t>(clip.x0 - xl) * du;
        v += static_cast<uint32_t>(clip.x0 - xl) * dv;
        xl = clip.x0;
    }
    const DepthRun depths{y / 2, xl, xr + 1, static_cast<uint16_t>(right.depth[i])};
    if (level != 0 && t.bits == 0) return depths;  // untextured rows set only their depths
    const int32_t count = xr - xl + 1;
    uint16_t* pixel = FramePixel(xl, y);
    if (level == 0)
        std::fill(pixel, pixel + count, uint16_t{0});
    else if (level == 32)
        TextureRow<Layout, true>(t, pixel, count, u, v, du, dv, 32);
    else
        TextureRow<Layout, false>(t, pixel, count, u, v, du, dv, static_cast<uint32_t>(level));
    pixelsWritten += count;
    return depths;
}

// Textures 64, 128 or 256 wide are painted (they must be as tall as wide,
// or the rows would read past them); others only set depth.
int32_t PaintedBits(const Sprite& sprite) {
    const int32_t w = sprite.width;
    if (sprite.height < w) return 0;
    return w == 64 ? 6 : w == 128 ? 7 : w == 256 ? 8 : 0;
}

template <typename Layout>
void DrawRows(const FloorPlane& plane, const FillClip& clip, const FloorTexture& texture, int32_t farthest,
              int32_t nearest, int32_t displayHeight) {
    EdgeRows left, right;
    const Walk leftWalk = WalkEdges(plane, farthest, nearest, -1, left);
    const Walk rightWalk = WalkEdges(plane, farthest, nearest, 1, right);
    const int32_t start = rightWalk.startRow;
    int32_t rows = std::min(rightWalk.rows, leftWalk.rows);
    // Floors reach down to the display's last row, ceilings up to row 0.
    rows = std::min(rows, plane.rowStep > 0 ? displayHeight - start : start + 1);
    if (rows <= 0) return;
    // Light: depth runs from the nearest vertex's at the last row up
    // towards the farthest's at the first.
    const int32_t zNear = plane.vertices[nearest].z, zFar = plane.vertices[farthest].z;
    const int64_t lightStep = (int64_t{zFar} - zNear) * 65536 / rows;
    int64_t lightDepth = int64_t{zNear} * 65536 + (rows - 1) * lightStep;
    HeldDepths held;
    for (int32_t i = 0; i < rows; ++i, lightDepth -= lightStep) {
        const int32_t y = start + i * plane.rowStep;
        if (y < clip.y0 || y > clip.y1) continue;
        const int32_t level = FloorLightLevel(static_cast<int32_t>((lightDepth + 0x8000) >> 16));
        held.add(DrawRow<Layout>(texture, clip, y, left, right, i, level));
    }
    held.flush();
}

}  // namespace

void ScreenBitmap::fillPolygonPerspective(const PolygonVertex* vertices, Sprite* sprite, const TexCoord*,
                                          int32_t count) {
    if (count < 4) return;
    const PolygonVertex* q = vertices;
    // Nothing for the planes at heights 0 and 1, as the chained comparison
    // of the four heights has it.
    if (((static_cast<int32_t>(q[0].y == q[1].y) == q[2].y) == q[3].y)) return;
    FloorPlane plane{};
    plane.vertices = vertices;
    plane.count = std::min(count, MaxPolygonVertices);
    int32_t nearest = 0, farthest = 0;
    for (int32_t i = 1; i < plane.count; ++i) {
        if (q[i].z < q[nearest].z) nearest = i;
        if (q[i].z > q[farthest].z) farthest = i;
    }
    const FloorProjection& view = graphics.floorView;
    const FillClip clip = FillClipFor(*this, true);
    plane.P = view.projectionScale;
    plane.horizon = view.horizonRow;
    plane.mapping.centre = view.centreColumn;
    plane.H = q[0].y * (plane.P >> 15);
    plane.rowStep = plane.H >= 0 ? 1 : -1;
    // The near limit: the depth at which the plane meets the window's last
    // row (floors) or first row (ceilings). A plane whose horizon lies past
    // that row is out of sight.
    const int32_t rowsToEdge = (plane.H >= 0 ? clip.y1 : clip.y0) - plane.horizon;
    if (rowsToEdge == 0) return;
    plane.N = plane.H / rowsToEdge;
    if (plane.N <= 0 || plane.N >= q[farthest].z) return;
    const FloorTexture texture{TextureTexels(*sprite), PaintedBits(*sprite)};
    if (!MapTexture(plane, sprite->width)) return;
    if (pixelFormat == PixelFormat565)
        DrawRows<Layout565>(plane, clip, texture, farthest, nearest, height);
    else
        DrawRows<Layout555>(plane, clip, texture, farthest, nearest, height);
}
