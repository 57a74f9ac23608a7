/*
 * Defines the drawing state and screen bitmap pointer, and resets both along with the library's
 * other globals.
 */
#include "graphics/GraphicsState.h"

#include "graphics/DepthBuffer.h"
#include "graphics/Font.h"
#include "graphics/LayoutScale.h"

GraphicsState graphics;
Bitmap* screenBitmap = nullptr;

void GraphicsState::reset() {
    *this = GraphicsState{};
    screenBitmap = nullptr;
    LayoutScale.reset();
    DepthBuffer.reset();
    ForgetFontPictures();
}
