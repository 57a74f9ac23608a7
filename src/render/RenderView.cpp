/*
 * Builds and finishes the frames of the 3D view. StartView finds the visible cells, completes the
 * view record, makes the view state and adds the drawn cells. It then starts the face tree and
 * projects the cells' faces into it, walls first and then floors, ceilings and depth-sorted faces.
 * RenderView adds this step's sprites and runs the coverage walk with the world's seen-cell flags.
 * FinishView draws the tree and then the sprites, farthest first, and releases the frame whether
 * or not it drew.
 */
#include "render/RenderView.h"

#include "graphics/Bitmap.h"
#include "graphics/DepthBuffer.h"
#include "render/DrawnCells.h"
#include "render/Face.h"
#include "render/RenderState.h"
#include "render/SpritePass.h"

namespace {

// Projects the faces of the visible cells whose class is one of two, and
// orders those that show.
void ProjectCellFaces(World& world, int32_t classA, int32_t classB) {
    const VisibleCells& cells = render.cells;
    for (int32_t i = 0; i < cells.count; ++i) {
        // A cell with no face list is skipped, and each list ends at a null entry.
        Face** faces = world.cellFaces[cells.cells[i]];
        if (faces == nullptr) continue;
        for (; *faces != nullptr; ++faces) {
            Face& face = **faces;
            if (face.faceClass != classA && face.faceClass != classB) continue;
            face.ProjectFace(render.view);
            // Insertion fails when the node pool is full; such a face is left out of the frame.
            if (face.visible()) render.tree.InsertFace(&face);
        }
    }
}

void CompleteRecord(ViewRecord& record, const World& world, const Placement& placement) {
    record.drawableCapacity = DrawableCapacity;
    record.ceilingColour = world.ceilingColour;
    record.floorColour = world.floorColour;
    record.cameraX = placement.x;
    record.cameraY = placement.y;
    record.cameraZ = placement.z;
    record.heading = placement.heading;
    record.nearDistance = NearDistance;
}

}  // namespace

void StartView(World& world, const Placement& placement, ViewRecord& record, int16_t horizonShift) {
    FindVisibleCells(render.cells, world, placement);
    // The record is completed before MakeViewState reads it, and AddDrawnCells needs the finished
    // view state.
    CompleteRecord(record, world, placement);
    render.view = MakeViewState(record, horizonShift);
    AddDrawnCells(render.cells, world, render.view);
    render.sprites.clear();
    // The tree is started before any face is projected, because InsertFace refuses to add a face
    // while there is no pool.
    render.tree.start(placement.x, placement.y, placement.z);
    // Walls are inserted first, so they become the tree's upper splitters.
    ProjectCellFaces(world, FaceConstantX, FaceConstantZ);
    ProjectCellFaces(world, FaceHorizontal, FaceDepthSorted);
}

void RenderView(World& world, const Placement& placement, ViewRecord& record) {
    StartView(world, placement, record, render.look.horizonShift);
    // world.viewState points at the frame's view only until FinishView clears it.
    world.viewState = &render.view;
    render.madeSprites.clear();
    MakeCellSprites(world, render.cells, render.view, render.sprites);
    MakeCloneSprites(world, render.view, render.sprites);
    // Coverage runs after every face and sprite has been made, and passing SeenCells records the
    // cells this frame shows.
    render.tree.coverageWalk(render.view.window, world.SeenCells);
}

void FinishView(World& world, int32_t skip) {
    const ViewState& view = render.view;
    // Nothing is drawn in map view, for a skipped frame, or without a target, but the frame is
    // still released below.
    if (world.mapViewFlag == 0 && skip == 0 && view.target != nullptr) {
        const ViewWindow& w = view.window;
        view.target->setClip(w.left, w.top, w.right, w.bottom);
        view.target->foregroundColour = 0;
        // No depth is cleared: every pixel of the window is painted, and
        // the face painting a depth row's second pixel row writes its depth.
        render.tree.drawingWalk(view);
        render.sprites.sortFarthestFirst();
        render.sprites.draw(view);
    }
    // Clearing the sprites and releasing the tree deletes the frame's temporary faces and frees
    // the pool, so the next StartView begins empty.
    render.sprites.clear();
    render.tree.release();
    world.viewState = nullptr;
}

void EndMapView(World& world) {
    world.mapViewFlag = 0;
    DepthBuffer.clear();
}

void LeaveMapView(World& world) {
    EndMapView(world);
    const ViewRecord& record = render.viewRecord;
    if (record.target != nullptr) {
        // The view window for the record's screen size is filled with colour 0, clearing what the
        // map left in it.
        const ViewWindow w = WindowFor(record.screenWidth, record.viewHeight, record.viewSize);
        record.target->foregroundColour = 0;
        record.target->fillRect(w.left, w.top, w.right, w.bottom);
    }
}
