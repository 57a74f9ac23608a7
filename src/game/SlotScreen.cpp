/*
 * Draws the save and load screens and turns menu command bits into moves through their list.
 * DrawSlotScreen lays out a heading, one label per SlotEntry with a bar behind the chosen one, a
 * small picture at the right below the list, and the foot line. FollowSlotKey updates the chosen
 * index, which the caller keeps and passes back to DrawSlotScreen on the next draw.
 */
#include "game/SlotScreen.h"

#include <string>

#include "game/SlotPicture.h"
#include "graphics/Bitmap.h"
#include "graphics/ColourFill.h"
#include "graphics/Darken.h"
#include "graphics/Font.h"
#include "graphics/GraphicsState.h"
#include "graphics/PixelFormat.h"
#include "graphics/Text.h"
#include "resources/Sprite.h"
#include "shell/Commands.h"
#include "shell/Display.h"

namespace {

constexpr int HeadingFont = 1;
constexpr int LineFont = 2;
constexpr int32_t WidePicture = 640;  // screens this wide show the picture twice as large
constexpr uint32_t ChosenRow = 0x603018;  // the bar behind the chosen line

// Each text goes through a keyed sprite sized by measureText, drawn at its own size and freed
// again; text that measures empty draws nothing.
void DrawText(int32_t x, int32_t y, const std::string& text) {
    const TextSize size = measureText(text.c_str());
    if (size.width <= 0 || size.height <= 0) return;
    Sprite* canvas = createSprite(static_cast<int16_t>(size.width), static_cast<int16_t>(size.height), SpriteKeyed);
    printToSprite(canvas, 0, 0, "%s", text.c_str());
    screenBitmap->drawSpriteScaled(x, y, canvas, canvas->width, canvas->height);
    freeSprite(canvas);
}

// Over a level the frame already drawn is darkened in place; otherwise the whole screen is filled
// with colour 0.
void Background(bool overLevel) {
    Bitmap& screen = *screenBitmap;
    screen.setClip(0, 0, screen.width, screen.height);
    if (overLevel) {
        DarkenRect(screen, 0, 0, screen.width, screen.height);
        return;
    }
    DisplayLock();
    FillRectWith(screen, 0, 0, screen.width - 1, screen.height - 1, 0);
    DisplayUnlock();
}

}  // namespace

void DrawSlotScreen(const char* heading, const std::vector<SlotEntry>& entries, int32_t chosen, bool overLevel,
                    const SlotContents* picture) {
    // Called before the lock below, since Background takes the lock itself for its fill.
    Background(overLevel);
    Bitmap& screen = *screenBitmap;
    DisplayLock();
    // The margin is a sixteenth of the width, 20 pixels on a 320 screen; the chosen bar reaches
    // half of it on each side.
    const int32_t left = screen.width / 16;
    selectFont(HeadingFont);
    DrawText(left, screen.lineHeight / 2, heading);
    int32_t y = screen.lineHeight * 2;
    selectFont(LineFont);
    for (size_t i = 0; i < entries.size(); ++i) {
        if (static_cast<int32_t>(i) == chosen)
            FillRectWith(screen, left / 2, y, screen.width - left / 2, y + screen.lineHeight - 1, rgb16(ChosenRow));
        DrawText(left, y, SlotLabel(entries[i]));
        y += screen.lineHeight;
    }
    // An index outside the list, such as -1, draws no bar and no picture.
    const bool chosenShows = chosen >= 0 && chosen < static_cast<int32_t>(entries.size()) && entries[static_cast<size_t>(chosen)].present;
    // A given picture wins; without one the chosen entry's own picture is shown, and only when
    // that slot is present.
    if (picture == nullptr && chosenShows) picture = &entries[static_cast<size_t>(chosen)].contents;
    if (picture != nullptr) {
        const int32_t scale = screen.width >= WidePicture ? 2 : 1;
        // Right-aligned one margin from the edge, half a line below the list: on a 640 screen at
        // scale 2 the 80-pixel picture is 160 wide and starts at 640 - 40 - 160 = 440.
        DrawSlotPicture(*picture, screen.width - left - picture->pictureWidth * scale, y + screen.lineHeight / 2, scale);
    }
    DisplayUnlock();
    // After the unlock, because DrawFootLine takes the lock itself.
    DrawFootLine("Up Down: choose  Enter: take  Escape: back");
}

void DrawFootLine(const std::string& text) {
    if (text.empty()) return;
    Bitmap& screen = *screenBitmap;
    selectFont(LineFont);
    DisplayLock();
    DrawText(screen.width / 16, screen.height - screen.lineHeight * 3 / 2, text);
    DisplayUnlock();
}

SlotKey FollowSlotKey(uint32_t word, int32_t& chosen, int32_t count) {
    // Exit is tested first, then Use or Fire, so both work even with an empty list; only movement
    // needs count above 0.
    if (word & cmd::Exit) return SlotKey::Back;
    if (word & (cmd::Use | cmd::Fire)) return SlotKey::Take;
    if (count <= 0) return SlotKey::None;
    // Forward steps to the previous line and wraps: with 11 entries, 0 goes to 10, and Back takes
    // 10 to 0. Any other word leaves chosen unchanged and gives None.
    if (word & cmd::Forward) chosen = (chosen + count - 1) % count;
    else if (word & cmd::Back) chosen = (chosen + 1) % count;
    else return SlotKey::None;
    return SlotKey::Moved;
}
