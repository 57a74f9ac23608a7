#include "game/InBetweenFrame.h"

#include "game/GameFlow.h"
#include "game/MapView.h"
#include "graphics/PixelFormat.h"
#include "objects/Weapon.h"
#include "render/InBetweenView.h"
#include "render/Interpolation.h"
#include "render/RenderState.h"
#include "render/RenderView.h"
#include "render/SlidesBetween.h"
#include "shell/Display.h"
#include "shell/FrameFigures.h"
#include "shell/Stopwatch.h"
#include "world/World.h"

namespace {

// The weapon rises or sinks between the steps; what it shows and where it
// stands across stay as the last step left them.
void DrawWeaponBetween(int32_t fraction) {
    const WeaponPose& before = render.motion.previous().weapon;
    WeaponPose pose = render.motion.latest().weapon;
    if (before.weapon == pose.weapon && before.height == pose.height) pose.lift = Lerp(before.lift, pose.lift, fraction);
    DrawWeaponPose(pose);
}

// The view and the weapon between the steps.
void DrawViewBetween(World& world, int32_t fraction) {
    {
        const SlidesBetween slides(render.motion, fraction);
        ViewRecord record = render.viewRecord;
        record.viewSize = render.motion.latest().viewSize;
        RenderInBetween(world, render.motion, fraction, record);
        FinishView(world, 0);
    }
    DrawWeaponBetween(fraction);
}

// The map follows the camera between the steps.
void DrawMapBetween(int32_t fraction) {
    const StepRecord& after = render.motion.latest();
    DrawMapView(CameraBetween(render.motion.previous(), after, fraction), after.viewSize);
}

}  // namespace

void DrawInBetweenFrame(int32_t fraction) {
    TStopwatch part;
    part.start();
    DisplayClear(0);
    DisplayLock();
    if (game.mapMode)
        DrawMapBetween(fraction);
    else
        DrawViewBetween(*game.world, fraction);
    const BetweenSteps& between = game.between;
    if (game.statusDisplay != nullptr) game.statusDisplay->paintStatus(between.paint);
    DisplayUnlock();
    if (between.damage) DisplayDamageOverlay(StandardColours.red, 2);
    FrameFigures.viewDrawing = part.elapsed();
}
