#include "render/DoorFace.h"

#include <algorithm>
#include <utility>

#include "graphics/Bitmap.h"
#include "render/EdgeProjection.h"

namespace {

// Door vertices are pulled this far toward the camera for the depth test.
constexpr int32_t DoorDepthPull = 250;

}  // namespace

DoorFace::DoorFace(FacePoint base, int32_t height, int32_t width, int16_t angle, uint16_t ownerFlags, Sprite* texture,
                   int16_t cell, int16_t side)
    : Face(cell, FaceDepthSorted, static_cast<uint16_t>(ownerFlags & ~FaceOpaque)),
      texture(texture),
      side(side),
      width(static_cast<int16_t>(width)) {
    const bool alongX = angle != 90;
    x0 = alongX ? base.x : base.x + width / 2;
    z0 = alongX ? base.z + width / 2 : base.z;
    x1 = alongX ? base.x + width : x0;
    z1 = alongX ? z0 : base.z + width;
    yTop = base.y - height;
    yBottom = base.y;
    // Ordered like a wall: the middle of its line, at its top edge.
    centreX = (x0 + x1) / 2;
    centreY = base.y - height;
    centreZ = (z0 + z1) / 2;
}

void DoorFace::ProjectFace(const ViewState& view) {
    setVisible();
    ProjectedEdge edge;
    if (!ProjectEdge(view, x0, z0, x1, z1, texture->width - 1, edge)) {
        hide();
        return;
    }
    // Two-sided: seen edge-on or from behind it still shows.
    if (view.outsideColumns(edge.x0, edge.x1)) {
        flags &= static_cast<uint8_t>(~FaceVisible);
        return;
    }
    u0 = edge.u0;
    u1 = edge.u1;
    const int32_t near = view.nearDistance;
    const int32_t pulled0 = std::max(edge.depth0 - DoorDepthPull, near);
    const int32_t pulled1 = std::max(edge.depth1 - DoorDepthPull, near);
    EdgeQuad(view, edge, yTop, yBottom, pulled0, pulled1, vertices);
    if (side == 1) {
        // Endpoint 1 first: the same quad walked from its other end.
        std::swap(vertices[0], vertices[1]);
        std::swap(vertices[2], vertices[3]);
    }
    depthKey = std::max(((pulled0 + pulled1) >> 1) - (width >> 2), 0);
}

FaceExtent DoorFace::Extent() const {
    return FaceExtent{std::max(vertices[0].x, vertices[1].x), std::min(vertices[0].x, vertices[1].x)};
}

void DoorFace::Draw(const ViewState& view) {
    if (!visible()) return;
    const int32_t lastRow = texture->height - 1;
    const TexCoord texCoords[4] = {{u0, 0}, {u1, 0}, {u1, lastRow}, {u0, lastRow}};
    if (vertices[1].x >= vertices[0].x) {
        view.target->fillPolygonLit(vertices, texture, texCoords, 4);
        return;
    }
    // A quad seen from behind runs right to left: walked the other way round
    // it is the same picture mirrored, with the door's shared picture left
    // as it is.
    constexpr int32_t order[4] = {0, 3, 2, 1};
    PolygonVertex mirrored[4];
    TexCoord mirroredCoords[4];
    for (int32_t i = 0; i < 4; ++i) {
        mirrored[i] = vertices[order[i]];
        mirroredCoords[i] = texCoords[order[i]];
    }
    view.target->fillPolygonLit(mirrored, texture, mirroredCoords, 4);
}
