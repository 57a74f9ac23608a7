#include "render/WallFace.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "render/EdgeProjection.h"

namespace {

struct Edge {
    int32_t x0, z0, x1, z1;
    int32_t faceClass;
};

// The edge of the cell a wall of this angle stands on, from endpoint 0 to 1.
Edge EdgeOf(FacePoint p, int32_t w, int16_t angle) {
    switch (angle) {
        case 90: return {p.x, p.z + w, p.x, p.z, FaceConstantX};
        case 180: return {p.x + w, p.z + w, p.x, p.z + w, FaceConstantZ};
        case 270: return {p.x + w, p.z, p.x + w, p.z + w, FaceConstantX};
        default: return {p.x, p.z, p.x + w, p.z, FaceConstantZ};
    }
}

// Pictures re-read for a wall are drawn solid.
constexpr uint16_t WallPictureClearedFlags = SpriteTranslucent | SpriteKeyed;

}  // namespace

WallFace::WallFace(FacePoint base, int32_t height, int32_t width, int16_t angle, uint16_t ownerFlags, Sprite* texture,
                   int16_t cell, int16_t vTop, int32_t extent, Sprite** reference)
    : Face(cell, EdgeOf(base, width, angle).faceClass, ownerFlags),
      texture(texture),
      textureReference(reference),
      vTop(vTop),
      vBottom(static_cast<int16_t>(extent != 0 ? extent : texture->height - 1)) {
    const Edge edge = EdgeOf(base, width, angle);
    x0 = edge.x0;
    z0 = edge.z0;
    x1 = edge.x1;
    z1 = edge.z1;
    yTop = base.y - height;
    yBottom = base.y;
    centreX = (edge.x0 + edge.x1) / 2;
    centreY = base.y - height;
    centreZ = (edge.z0 + edge.z1) / 2;
}

void WallFace::sortAs(FacePoint base, int32_t width, int16_t angle) {
    const Edge edge = EdgeOf(base, width, angle);
    centreX = (edge.x0 + edge.x1) / 2;
    centreZ = (edge.z0 + edge.z1) / 2;
}

void WallFace::ProjectFace(const ViewState& view) {
    setVisible();
    ProjectedEdge edge;
    if (!ProjectEdge(view, x0, z0, x1, z1, texture->width - 1, edge)) {
        hide();
        return;
    }
    // One-sided: from the side it faces, endpoint 0 lies left of endpoint 1.
    if (edge.x1 <= edge.x0 || view.outsideColumns(edge.x0, edge.x1)) {
        flags &= static_cast<uint8_t>(~FaceVisible);
        return;
    }
    u0 = edge.u0;
    u1 = edge.u1;
    EdgeQuad(view, edge, yTop, yBottom, edge.depth0, edge.depth1, vertices);
    minX = edge.x0;
    maxX = edge.x1;
    if (textureReference != nullptr) {
        texture = *textureReference;
        texture->flags &= static_cast<uint16_t>(~WallPictureClearedFlags);
    }
    depthKey = std::max((edge.depth0 + edge.depth1) >> 1, 0);
    projectNearPart(view);
}

// A wall seen at a slant right beside the camera shows parts nearer than
// the near distance at the window's side: drawn too, the window has no
// band left unpainted there.
void WallFace::projectNearPart(const ViewState& view) {
    ProjectedEdge edge;
    nearPartShown = ProjectNearPart(view, x0, z0, x1, z1, texture->width - 1, CloseDistance, edge) &&
                    edge.x0 < edge.x1 && !view.outsideColumns(edge.x0, edge.x1);
    if (!nearPartShown) return;
    nearU0 = edge.u0;
    nearU1 = edge.u1;
    EdgeQuad(view, edge, yTop, yBottom, edge.depth0, edge.depth1, nearVertices);
    minX = std::min(minX, edge.x0);
    maxX = std::max(maxX, edge.x1);
}

void WallFace::Draw(const ViewState& view) {
    if (!visible()) return;
    const TexCoord texCoords[4] = {{u0, vTop}, {u1, vTop}, {u1, vBottom}, {u0, vBottom}};
    view.target->fillPolygonLit(vertices, texture, texCoords, 4);
    if (!nearPartShown) return;
    const TexCoord nearCoords[4] = {{nearU0, vTop}, {nearU1, vTop}, {nearU1, vBottom}, {nearU0, vBottom}};
    view.target->fillPolygonLit(nearVertices, texture, nearCoords, 4);
}
