/*
 * Defines the single renderer state and puts it back to its starting values.
 */
#include "render/RenderState.h"

RenderState render;

void RenderState::reset() {
    sprites.clear();
    tree.release();
    viewRecord = ViewRecordTemplate;
    look = ViewLook{};
    view = ViewState{};
    cells.count = 0;
    madeSprites.clear();
    motion.forget();
}
