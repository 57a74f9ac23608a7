#include "game/MenuScene.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "resources/ResourceGetters.h"
#include "shell/Commands.h"
#include "shell/Input.h"

namespace {

void DrawHelp() {
    Bitmap& screen = *screenBitmap;
    screen.drawSpriteScaled(0, 0, getSprite("HELP.SPR"), screen.width, screen.height);
}

}  // namespace

THelpScene::THelpScene(TApplication& application) : TScene(application) {
    screenBitmap->setClip(0, 0, screenBitmap->width, screenBitmap->height);
    DrawHelp();
    FlushInput();
}

int THelpScene::frame() {
    const uint32_t word = ReadMenuCommands();
    if (word != cmd::Use && word != cmd::Fire && word != cmd::Exit) return SceneWaitsForInput;
    FlushInput();
    if (word == cmd::Exit) {
        new TMenuScene(application, MenuActive);
        return 0;
    }
    DrawHelp();
    return 0;
}
