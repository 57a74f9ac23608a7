#pragma once
// The camera-relative ordering tree of the frame's cell faces. Each node
// splits by its face: walls by their constant x or z, floors by height,
// doors by depth key; the child on the camera's side is the near one.
// Walked nearest first it decides which faces nearer opaque walls hide
// (column coverage); walked farthest first it draws them.

#include <array>
#include <cstdint>

#include "render/ViewState.h"

class Face;

struct TreeNode {
    int32_t skipFar;  // set when everything beyond this node is hidden
    TreeNode* nearChild;
    TreeNode* farChild;
    Face* face;
};

// Nodes of one frame's pool.
constexpr int32_t TreeNodeCapacity = 1999;
// Screen columns the coverage walk keeps a flag for.
constexpr int32_t CoverageColumns = 1300;

class FaceTree {
public:
    FaceTree() = default;
    ~FaceTree() { release(); }
    FaceTree(const FaceTree&) = delete;
    FaceTree& operator=(const FaceTree&) = delete;

    // An empty tree with a fresh node pool (a frame still held is released
    // first), ordered around the camera point.
    void start(int32_t cameraX, int32_t cameraY, int32_t cameraZ);
    // Adds a visible face. When the pool is full the face is left out of
    // the frame and false is answered.
    bool InsertFace(Face* face);
    // Nearest first: decides every face's final visibility from the columns
    // of the window still uncovered, and marks the cells that show in
    // `seenCells` (the world's SeenCells; none for a frame drawn between
    // logic steps, which leaves the game as it is).
    void coverageWalk(const ViewWindow& window, uint8_t* seenCells);
    // Farthest first: draws the visible faces.
    void drawingWalk(const ViewState& view) const;
    // Destroys the temporary faces of the tree and gives the pool back.
    void release();

    int32_t nodeCount() const { return used_; }
    bool started() const { return pool_ != nullptr; }

private:
    bool nearSide(const Face& face, const Face& splitter) const;
    void cover(TreeNode* node, uint8_t* seenCells);
    void coverColumns(Face& face, uint8_t* seenCells);
    void draw(const TreeNode* node, const ViewState& view) const;
    static void releaseFaces(TreeNode* node);

    TreeNode* pool_ = nullptr;
    int32_t used_ = 0;
    int32_t cameraX_ = 0, cameraY_ = 0, cameraZ_ = 0;
    // The coverage walk: 1 for every column still uncovered, the range
    // [start, end] outside which every column is covered, and how many
    // columns are left.
    std::array<uint8_t, CoverageColumns> uncovered_{};
    int32_t start_ = 0, end_ = -1, remaining_ = 0;
};
