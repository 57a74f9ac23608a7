#include "render/WallFace.h"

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

}  // namespace

WallFace::WallFace(FacePoint base, int32_t height, int32_t width, int16_t angle, uint16_t ownerFlags, Sprite* texture,
                   int16_t cell, int16_t vTop, int32_t extent, Sprite** reference)
    : Face(cell, EdgeOf(base, width, angle).faceClass, ownerFlags),
      texture(texture),
      textureReference(reference),
      vTop(vTop),
      vBottom(static_cast<int16_t>(extent != 0 ? extent : texture->height - 1)) {
    const Edge edge = EdgeOf(base, width, angle);
    x0 = static_cast<int16_t>(edge.x0);
    z0 = static_cast<int16_t>(edge.z0);
    x1 = static_cast<int16_t>(edge.x1);
    z1 = static_cast<int16_t>(edge.z1);
    yTop = static_cast<int16_t>(base.y - height);
    yBottom = static_cast<int16_t>(base.y);
    centreX = (edge.x0 + edge.x1) / 2;
    centreY = base.y - height;
    centreZ = (edge.z0 + edge.z1) / 2;
}
