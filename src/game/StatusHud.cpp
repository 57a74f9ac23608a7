/*
 * Draws the HUD marks around the status counters: a health cross, an ammunition round, life pips,
 * held keys and the level's title, plus the dark outlines behind the counters. GatherHud reads the
 * player and the world into HudFacts, and PaintHudMarks lays the marks out from those facts and a
 * HudPlace of cell width, line height and baseline. Each shape is filled rectangles, a dark rim
 * first and the colour over it.
 */
#include "game/StatusHud.h"

#include <algorithm>

#include "game/GameFlow.h"
#include "graphics/Bitmap.h"
#include "graphics/ColourFill.h"
#include "graphics/KeyColours.h"
#include "graphics/PixelFormat.h"
#include "objects/ObjectsState.h"
#include "objects/Player.h"
#include "objects/Weapon.h"
#include "resources/Sprite.h"

namespace {

// A weapon holding this amount or more shows no ammunition counter or round.
constexpr int16_t UnlimitedBlows = 999;

// A plus sign (health) centred on (x, y), `size` across, with a dark rim.
void Cross(Bitmap& screen, int32_t x, int32_t y, int32_t size, const HudColours& colours) {
    // With size 12, half is 6 and arm is 2, so each bar spans x - 6 to x + 6 at five pixels thick,
    // and the rim adds one pixel all round.
    const int32_t half = size / 2, arm = std::max(size / 6, 1);
    FillRectWith(screen, x - half - 1, y - arm - 1, x + half + 1, y + arm + 1, colours.dark);
    FillRectWith(screen, x - arm - 1, y - half - 1, x + arm + 1, y + half + 1, colours.dark);
    FillRectWith(screen, x - half, y - arm, x + half, y + arm, colours.health);
    FillRectWith(screen, x - arm, y - half, x + arm, y + half, colours.health);
}

// A round (ammunition): a tall bar with a darker tip, with a dark rim.
void Round(Bitmap& screen, int32_t x, int32_t y, int32_t size, const HudColours& colours) {
    // The tip takes the top quarter: size 12 gives a half-width of 2 and a tip 3 pixels deep.
    const int32_t half = size / 2, width = std::max(size / 5, 1);
    FillRectWith(screen, x - width - 1, y - half - 1, x + width + 1, y + half + 1, colours.dark);
    FillRectWith(screen, x - width, y - half, x + width, y + half, colours.round);
    FillRectWith(screen, x - width, y - half, x + width, y - half + size / 4, colours.roundTip);
}

// A key: a square bow and a bar, in its colour.
void Key(Bitmap& screen, int32_t x, int32_t y, int32_t size, uint16_t colour, uint16_t rim) {
    // The bow is at least 2 so tiny sizes still show one; then a shaft from its right side and a
    // tooth hanging from the shaft's end.
    const int32_t bow = std::max(size / 3, 2);
    FillRectWith(screen, x - 1, y - bow - 1, x + size + 1, y + bow + 1, rim);
    FillRectWith(screen, x, y - bow, x + 2 * bow, y + bow, colour);
    FillRectWith(screen, x + 2 * bow, y - 1, x + size, y + 1, colour);
    FillRectWith(screen, x + size - 1, y, x + size, y + bow, colour);
}

}  // namespace

// The key colours are KeyColour(0) to (2), indexed by key kind in PaintHudMarks.
HudColours::HudColours()
    : dark(rgb16(0x080808)),
      health(rgb16(0xE03030)),
      round(rgb16(0xE0C040)),
      roundTip(rgb16(0xA06020)),
      pip(rgb16(0x60E060)),
      keys{KeyColour(0), KeyColour(1), KeyColour(2)} {}

void Silhouette(const Sprite& from, Sprite& to, uint16_t colour) {
    // Only the smaller area is walked; both counter sprites come from NewCounter, so their pixels
    // line up index for index.
    const int32_t count = std::min(from.width * from.height, to.width * to.height);
    // Each drawn pixel takes the colour, and each 0 pixel stays 0.
    for (int32_t i = 0; i < count; ++i) to.pixels[i] = from.pixels[i] != 0 ? colour : 0;
}

HudFacts GatherHud() {
    HudFacts facts;
    const Player* player = objects.player;
    if (player != nullptr) {
        facts.keys = player->stats[StatKeys];
        facts.lives = player->lives;
        // The slot is checked against WeaponSlots before indexing; no weapon counts as no
        // ammunition.
        const Weapon* weapon = player->currentSlot >= 0 && player->currentSlot < WeaponSlots ? player->weapons[player->currentSlot] : nullptr;
        facts.ammunition = weapon != nullptr && weapon->amount < UnlimitedBlows;
    }
    // The title shows only during the first TitleSteps steps of a level.
    facts.title = game.world != nullptr && game.world->title[0] != '\0' && game.levelSteps < TitleSteps;
    return facts;
}

void PaintOutline(Bitmap& screen, Sprite* shadow, int32_t x, int32_t y) {
    // Four copies offset one pixel diagonally leave a dark rim around the counter drawn after
    // them.
    for (const int32_t dy : {-1, 1})
        for (const int32_t dx : {-1, 1}) screen.drawSpriteScaled(x + dx, y + dy, shadow, shadow->width, shadow->height);
}

void PaintHudMarks(Bitmap& screen, const HudFacts& facts, const HudPlace& place, Sprite* title) {
    // Marks are two thirds of a line, at least 5 pixels: a 12-pixel line gives 8.
    const int32_t size = std::max(place.lineHeight * 2 / 3, 5);
    const int32_t middle = place.y + place.lineHeight / 2;
    const int32_t cw = place.cellWidth;
    const HudColours colours;
    // The cross is capped at one cell so it fits left of the health figure.
    Cross(screen, cw / 2 + 1, middle, std::min(size, cw), colours);
    // Half a cell left of the ammunition counter.
    if (facts.ammunition) Round(screen, screen.width - 3 * cw - cw / 2, middle, size, colours);
    // The lives as pips right of the health figure, the keys at the middle.
    const int32_t pip = std::max(size / 3, 2);
    // At most nine pips, starting four cells in, each pip plus 2 pixels from the last.
    for (int32_t life = 0; life < std::min<int32_t>(facts.lives, 9); ++life) {
        const int32_t x = 4 * cw + life * (pip + 2);
        FillRectWith(screen, x - 1, middle - pip / 2 - 1, x + pip, middle + pip - pip / 2, colours.dark);
        FillRectWith(screen, x, middle - pip / 2, x + pip - 1, middle + pip - 1 - pip / 2, colours.pip);
    }
    // The start centres three slots of size + 4 on the screen.
    int32_t x = screen.width / 2 - 3 * (size + 4) / 2;
    // Bit k of keys selects key kind k.
    for (int32_t key = 0; key < KeyKinds; ++key, x += size + 4)
        if (facts.keys & (1 << key)) Key(screen, x, middle, size, colours.keys[key], colours.dark);
    // Centred, a sixth of the way down, and only when both the facts and prepareHud have provided
    // a title.
    if (facts.title && title != nullptr)
        screen.drawSpriteScaled((screen.width - title->width) / 2, screen.height / 6, title, title->width, title->height);
}
