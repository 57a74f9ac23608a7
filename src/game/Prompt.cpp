// The centred prompts ("PAUSE", "EXIT?", the attempt and the level
// summary): drawn once into the status display's message sprite, they stop
// the game until Enter, Ctrl, Escape or a digit answers.

#include <algorithm>

#include "game/StatusDisplay.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "graphics/Text.h"
#include "resources/Sprite.h"
#include "shell/Commands.h"
#include "shell/Input.h"

namespace {

// Exactly Ctrl, Enter or Escape, or a weapon digit.
bool IsAnswer(uint32_t word) {
    return word == cmd::Fire || word == cmd::Use || word == cmd::Exit || (word & cmd::Weapon) != 0;
}

// The word a prompt reads: the map key, held or toggled on, keeps no key
// from answering.
uint32_t PromptWord() { return ReadMenuCommands() & ~cmd::Map; }

void DrawPromptBox(TStatusDisplay& display) {
    Bitmap& screen = *screenBitmap;
    Sprite* box = display.messageSprite;
    const TextSize size = measureText(status.promptText);
    const uint16_t flags = box->flags;
    box->flags = SpriteKeyed;
    const int32_t x = (screen.width - size.width) / 2, y = (screen.height - size.height) / 2;
    display.sizeMessage(size.width + 1, size.height + 1);
    printToSprite(box, 0, 0, "%s", status.promptText);
    screen.drawSpriteScaled(x, y, box, box->width, box->height);
    box->flags = flags;
}

void ClearMessage() {
    if (status.current != nullptr) status.current->clearMessage();
}

}  // namespace

void ShowPrompt(const char* text) {
    status.promptState = PromptWaiting;
    status.promptText = text;
    if (IsAnswer(PromptWord())) FlushInput();
}

int32_t PollPrompt() {
    if (status.promptState == PromptNone) return 0;
    if (status.promptState == PromptAnswered) {
        ClearMessage();
        status.promptState = PromptNone;
        return 0;
    }
    const uint32_t word = PromptWord();
    if (IsAnswer(word)) {
        ClearMessage();
        status.promptDrawn = 0;
        status.promptState = PromptAnswered;
        FlushInput();
        return word == cmd::Use ? 1 : 2;
    }
    if (status.promptDrawn > 0) return 0;
    if (status.current != nullptr) DrawPromptBox(*status.current);
    status.promptDrawn = 1;
    return 0;
}
