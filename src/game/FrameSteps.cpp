/*
 * Times the logic step and the view's preparation with one stopwatch restarted between them, and
 * times the drawing only when the pacing's skip counter is 0.
 */
#include "game/FrameSteps.h"

#include "game/GameFlow.h"
#include "objects/ActionList.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "shell/FrameFigures.h"
#include "shell/Stopwatch.h"
#include "world/World.h"

bool Drawn() { return game.skipCounter == 0; }

FrameTimes StepAndPrepareView() {
    FrameTimes times{};
    TStopwatch part;
    part.start();
    step();
    times.actions = part.elapsed();
    // Without a player the camera keeps its last placement.
    if (objects.player != nullptr) game.camera = objects.player->placement;
    part.restart();
    RenderView(*game.world, game.camera, render.viewRecord);
    times.viewPreparation = part.elapsed();
    return times;
}

void DrawTimedView() {
    TStopwatch part;
    // A skipped frame leaves the view drawing figure as it was.
    if (Drawn()) part.start();
    FinishView(*game.world, static_cast<int32_t>(game.skipCounter));
    if (Drawn()) FrameFigures.viewDrawing = part.elapsed();
}
