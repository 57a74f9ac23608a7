/*
 * Builds and walks one frame's ordering tree of faces. start allocates a pool of TreeNodeCapacity
 * nodes and records the camera point. InsertFace takes nodes from the pool in order, making the
 * first one the root, and uses nearSide to descend and hang each later node. coverageWalk then
 * goes near to far, letting opaque faces claim columns and hiding faces that reach no uncovered
 * column; drawingWalk goes far to near and skips what coverage cut off. release deletes temporary
 * faces and frees the pool, and the tree must be started before insertion and covered before it is
 * drawn.
 */
#include "render/FaceTree.h"

#include <algorithm>

#include "render/Face.h"
#include "resources/GameAllocator.h"

void FaceTree::start(int32_t cameraX, int32_t cameraY, int32_t cameraZ) {
    // Releasing first means a frame left undrawn does not leak its pool or its temporary faces.
    release();
    pool_ = static_cast<TreeNode*>(mallocGame(static_cast<long>(TreeNodeCapacity * sizeof(TreeNode))));
    used_ = 0;
    cameraX_ = cameraX;
    cameraY_ = cameraY;
    cameraZ_ = cameraZ;
}

// Whether `face` lies on the same side of `splitter` as the camera.
bool FaceTree::nearSide(const Face& face, const Face& splitter) const {
    switch (splitter.faceClass) {
        // Example: a wall at x 100 with the camera at 40 puts a face at 60 on the near side,
        // because true == true. A face at exactly the wall's x counts as being on the side away
        // from lower x.
        case FaceConstantX: return (face.centreX < splitter.centreX) == (splitter.centreX > cameraX_);
        case FaceConstantZ: return (face.centreZ < splitter.centreZ) == (splitter.centreZ > cameraZ_);
        case FaceHorizontal: return (face.centreY < splitter.centreY) == (splitter.centreY > cameraY_);
        // Doors and sprites are ordered by depth key, with smaller keys nearer; an equal key
        // counts as near.
        default: return face.depthKey <= splitter.depthKey;
    }
}

bool FaceTree::InsertFace(Face* face) {
    // With no pool, or a full one, the face is not added and is not drawn this frame.
    if (pool_ == nullptr || used_ >= TreeNodeCapacity) return false;
    TreeNode* node = &pool_[used_++];
    *node = TreeNode{0, nullptr, nullptr, face};
    if (used_ == 1) return true;  // the root
    TreeNode* at = &pool_[0];
    for (;;) {
        // The reference lets the empty child slot that is found be filled in place.
        TreeNode*& child = nearSide(*face, *at->face) ? at->nearChild : at->farChild;
        if (child == nullptr) {
            child = node;
            return true;
        }
        at = child;
    }
}

void FaceTree::coverageWalk(const ViewWindow& window, uint8_t* seenCells) {
    // Columns outside the window stay 0, so they count as already covered.
    uncovered_.fill(0);
    start_ = std::max(window.left, 0);
    end_ = std::min(window.right, CoverageColumns - 1);
    if (start_ <= end_) std::fill(uncovered_.begin() + start_, uncovered_.begin() + end_ + 1, 1);
    // remaining_ is the window's width in columns; for example, a window from 10 to 329 gives 320.
    remaining_ = std::max(end_ - start_ + 1, 0);
    if (used_ > 0) cover(&pool_[0], seenCells);
}

void FaceTree::cover(TreeNode* node, uint8_t* seenCells) {
    if (node == nullptr) return;
    cover(node->nearChild, seenCells);
    // Once every column is covered, this face is hidden, and skipFar keeps drawing out of the
    // whole far subtree.
    if (remaining_ <= 0) {
        node->skipFar = 1;
        node->face->hide();
        return;
    }
    coverColumns(*node->face, seenCells);
    cover(node->farChild, seenCells);
}

void FaceTree::coverColumns(Face& face, uint8_t* seenCells) {
    const FaceExtent extent = face.Extent();
    const int32_t first = std::max(extent.minX, start_), last = std::min(extent.maxX, end_);
    // Each face starts hidden and becomes visible only when it reaches an uncovered column.
    face.hide();
    bool shows = false;
    if (face.flags & FaceOpaque) {
        for (int32_t column = first; column <= last; ++column) {
            if (!uncovered_[column]) continue;
            uncovered_[column] = 0;
            --remaining_;
            shows = true;
        }
        // When the face reaches past either end of the uncovered range, that end moves to the
        // face's other edge, so later faces scan fewer columns.
        if (extent.minX <= start_) start_ = extent.maxX;
        if (extent.maxX >= end_) end_ = extent.minX;
    } else {
        // A face that is not opaque claims nothing; it shows if any column it spans is still
        // uncovered.
        for (int32_t column = first; column <= last && !shows; ++column) shows = uncovered_[column] != 0;
    }
    if (!shows) return;
    face.setVisible();
    if (seenCells != nullptr) seenCells[face.cell] = 1;
}

void FaceTree::drawingWalk(const ViewState& view) const {
    if (used_ > 0) draw(&pool_[0], view);
}

void FaceTree::draw(const TreeNode* node, const ViewState& view) const {
    if (node == nullptr) return;
    // The far subtree is drawn first, then the node, then the near subtree, so nearer faces paint
    // over farther ones.
    if (!node->skipFar) draw(node->farChild, view);
    node->face->Draw(view);
    draw(node->nearChild, view);
}

void FaceTree::releaseFaces(TreeNode* node) {
    if (node == nullptr) return;
    releaseFaces(node->nearChild);
    releaseFaces(node->farChild);
    // Faces whose IsTemporary is 0, such as floor and ceiling faces, stay with their owners; only
    // the node's pointer is cleared.
    if (node->face->IsTemporary()) delete node->face;
    node->face = nullptr;
}

void FaceTree::release() {
    if (pool_ == nullptr) return;
    if (used_ > 0) releaseFaces(&pool_[0]);
    // used_ is reset, and InsertFace refuses to add while pool_ is null, until start runs again.
    freeGame(pool_);
    pool_ = nullptr;
    used_ = 0;
}
