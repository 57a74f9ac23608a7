/*
 * Defines the single shared view of the locked back buffer's pixel rows.
 */
#include "graphics/FrameBufferView.h"

FrameBufferViewData FrameBufferView;
