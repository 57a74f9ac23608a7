#pragma once
// The renderer's process-wide state: the view record and the look the
// frame loop keeps, and what one frame builds between RenderView and
// FinishView (the camera, the visible cells, the face tree, the sprites).

#include "render/FaceTree.h"
#include "render/SpriteList.h"
#include "render/ViewLook.h"
#include "render/ViewRecord.h"
#include "render/ViewState.h"
#include "render/VisibleCells.h"

struct RenderState {
    ViewRecord viewRecord = ViewRecordTemplate;
    ViewLook look;
    ViewState view;
    VisibleCells cells;
    FaceTree tree;
    SpriteList sprites;

    // Releases a frame still held and starts again from the template.
    void reset();
};

extern RenderState render;
