#include "game/HelpLines.h"
#include "game/HelpPage.h"
#include "game/MenuScene.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "shell/Commands.h"
#include "shell/Input.h"

THelpScene::THelpScene(TApplication& application) : TScene(application), lines(HelpLines(input.bindings)) {
    screenBitmap->setClip(0, 0, screenBitmap->width, screenBitmap->height);
    pages = DrawHelpPage(lines, page);
    FlushInput();
}

// Enter (or the fire key) turns the page, after the last back to the first;
// Escape goes back to the menu.
int THelpScene::frame() {
    const uint32_t word = ReadMenuCommands();
    if (word != cmd::Use && word != cmd::Fire && word != cmd::Exit) return SceneWaitsForInput;
    FlushInput();
    if (word == cmd::Exit) {
        new TMenuScene(application, MenuActive);
        return 0;
    }
    page = (page + 1) % pages;
    DrawHelpPage(lines, page);
    return 0;
}
