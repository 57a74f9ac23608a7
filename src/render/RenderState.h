#pragma once
// The renderer's process-wide state: the view record and the look the
// frame loop keeps, what one frame builds between RenderView and FinishView
// (the camera, the visible cells, the face tree, the sprites), and what the
// logic steps leave for the frames drawn between them.

#include <vector>

#include "render/FaceTree.h"
#include "render/SpriteList.h"
#include "render/StepRecord.h"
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
    // The sprites the last logic step's view made, and the records of the
    // latest steps that frames drawn between steps are made from.
    std::vector<SpriteRecord> madeSprites;
    MotionHistory motion;

    // Releases a frame still held and starts again from the template.
    void reset();
};

extern RenderState render;
