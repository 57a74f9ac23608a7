/*
 * Projects an upright, camera-facing picture from its foot point into a screen rectangle and draws
 * it with colour 0 transparent. The constructor stores the foot and the size, then projects at
 * once. ProjectFace clears the visible flag first and sets it again only when the rectangle lies
 * beyond the near distance and overlaps the window both across and down. Draw skips any face
 * without that flag.
 */
#include "render/SpriteFace.h"

#include <algorithm>

#include "graphics/Bitmap.h"
#include "render/ViewState.h"

namespace {

// Sprite vertices are pulled this far toward the camera for the depth test.
constexpr int32_t SpriteDepthPull = 50;

}  // namespace

SpriteFace::SpriteFace(const ViewState& view, FacePoint foot, int32_t height, int32_t width, uint16_t ownerFlags,
                       Sprite* texture, int16_t cell)
    : Face(cell, FaceDepthSorted, static_cast<uint16_t>(ownerFlags & ~FaceVisible)),
      texture(texture),
      footX(foot.x),
      footY(foot.y),
      footZ(foot.z),
      height(height),
      width(width),
      ownerFlags(static_cast<uint8_t>(ownerFlags)) {
    centreX = foot.x;
    // Vertical grows downward, so the centre is half the height above the foot.
    centreY = foot.y - height / 2;
    centreZ = foot.z;
    ProjectFace(view);
}

void SpriteFace::ProjectFace(const ViewState& view) {
    flags = static_cast<uint8_t>(ownerFlags & ~FaceVisible);
    const CameraPoint p = view.toCamera(footX, footZ);
    if (p.depth <= view.nearDistance) return;
    const int32_t k = view.scaleAt(p.depth);
    const int32_t left = view.screenX(k, p.lateral - width / 2);
    const int32_t right = view.screenX(k, p.lateral + width / 2);
    if (view.outsideColumns(left, right)) return;
    // The foot's vertical offset from the camera; the top lies `height` above it, hence the
    // subtraction on the next line.
    const int32_t vertical = footY - view.cameraY;
    const int32_t top = view.screenY(k, vertical - height);
    const int32_t bottom = view.screenY(k, vertical);
    // All four corners share this one depth.
    const int32_t depth = p.depth - SpriteDepthPull;
    vertices[0] = ScreenVertex{left, top, depth};
    vertices[1] = ScreenVertex{right, top, depth};
    vertices[2] = ScreenVertex{right, bottom, depth};
    vertices[3] = ScreenVertex{left, bottom, depth};
    if (bottom <= view.window.top || top >= view.window.bottom) return;
    flags = ownerFlags | FaceVisible;
    // The ordering key is a quarter of the width nearer than the foot and never below 0: depth
    // 1000 with width 400 gives 900.
    depthKey = std::max(p.depth - (width >> 2), 0);
}

FaceExtent SpriteFace::Extent() const {
    // The larger top x first, then the smaller.
    return FaceExtent{std::max(vertices[0].x, vertices[1].x), std::min(vertices[0].x, vertices[1].x)};
}

void SpriteFace::Draw(const ViewState& view) {
    if (!visible()) return;
    texture->flags |= SpriteKeyed;  // colour 0 is transparent
    view.target->fillPolygonLit(vertices, texture, nullptr, 4);
}
