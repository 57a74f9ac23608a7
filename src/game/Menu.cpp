/*
 * Keeps one process-wide menu state. MenuSetUp loads the picture and cursor sprites, scales their
 * sizes and corners by the layout scale and draws once. MenuChoice is then called each frame: it
 * redraws, reads one command word, moves the selection and reports a choice. The selection wraps
 * at both ends.
 */
#include "game/Menu.h"

#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "graphics/LayoutScale.h"
#include "platform/Platform.h"
#include "resources/ResourceGetters.h"
#include "resources/Sprite.h"
#include "shell/Commands.h"
#include "shell/Input.h"

MenuState menu;

namespace {

// A word carrying mouse movement counts only once this much time has passed on keyClock since the
// last accepted word.
constexpr uint32_t MouseKeyPause = 500;

int32_t Scaled(float value, float scale) { return static_cast<int32_t>(value * scale); }

// The selection moves one item up or down by the word's arrows.
void MoveSelection(uint32_t word) {
    // Up from item 0 wraps to count-1; down wraps from count-1 to 0 by the modulo, so count must
    // not be zero.
    if (word & (cmd::TurnLeft | cmd::ForwardAlt | cmd::Forward))
        menu.selection = menu.selection == 0 ? menu.count - 1 : menu.selection - 1;
    else if (word & (cmd::TurnRight | cmd::Back))
        menu.selection = (menu.selection + 1) % menu.count;
}

}  // namespace

void MenuSetUp(const char* pictureName, int32_t count) {
    menu.picture = getSprite(pictureName);
    menu.cursor = getSprite("CURSOR_SP");
    menu.picture->flags = SpriteKeyed;
    menu.cursor->flags = SpriteKeyed;
    const float sx = LayoutScale.scaleX, sy = LayoutScale.scaleY;
    // The picture is drawn at half its scaled size and the cursor at 0.4 of it; a 200-pixel-wide
    // picture with scaleX 1.5 is drawn 150 wide.
    menu.width = Scaled(static_cast<float>(menu.picture->width) * sx, 0.5f);
    menu.height = Scaled(static_cast<float>(menu.picture->height) * sy, 0.5f);
    menu.cursorWidth = Scaled(static_cast<float>(menu.cursor->width) * sx, 0.4f);
    menu.cursorHeight = Scaled(static_cast<float>(menu.cursor->height) * sy, 0.4f);
    // The positions are given in base units, multiplied by the scale and truncated toward zero.
    menu.x = Scaled(95, sx);
    menu.y = Scaled(55, sy);
    menu.cursorX = Scaled(70, sx);
    menu.firstCursorY = Scaled(50, sy);
    menu.selection = 0;
    menu.count = count;
    menu.keyClock.restart();
    MenuDraw();
    FlushInput();
}

void MenuDraw() {
    Bitmap& screen = *screenBitmap;
    screen.drawSpriteScaled(menu.x, menu.y, menu.picture, menu.width, menu.height);
    // Cursor rows lie 27 scaled units apart, starting at firstCursorY; only the selected row draws
    // the cursor.
    const int32_t rowStep = Scaled(27, LayoutScale.scaleY);
    int32_t y = menu.firstCursorY;
    for (int32_t i = 0; i < menu.count; ++i, y += rowStep)
        if (i == menu.selection) screen.drawSpriteScaled(menu.cursorX, y, menu.cursor, menu.cursorWidth, menu.cursorHeight);
}

int32_t MenuChoice() {
    MenuDraw();
    const uint32_t word = ReadMenuCommands();
    menu.running = (word & cmd::Run) != 0 || platform::Get().capsLockOn();
    FlushInput();
    // Within the pause, a word with mouse movement is dropped whole, even when it also holds keys;
    // keyClock restarts only on an accepted word.
    if (word == 0 || ((word & cmd::MouseMovement) && menu.keyClock.elapsed() < MouseKeyPause)) return 0;
    menu.keyClock.restart();
    MoveSelection(word);
    // The selection has already moved, so a word holding both an arrow and Use chooses the item
    // moved to; the result is 1-based.
    if (word & (cmd::Use | cmd::Fire)) return menu.selection + 1;
    if (word & cmd::Exit) return MenuEscape;
    return 0;
}

void DrawSplash() {
    Bitmap& screen = *screenBitmap;
    screen.drawSpriteScaled(0, 0, getSprite(SplashPictureName), screen.width, screen.height);
}
