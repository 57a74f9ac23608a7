/*
 * Keeps the values the game objects report and turns them into sprites: counters at the bottom
 * edge and a timed message at the top left. Setters only store a value and set redraw flags.
 * prepareStatus, once per logic step, reprints the flagged counters, builds the HUD sprites and
 * starts or counts down the message, and paintStatus draws each frame what prepareStatus decided.
 * A constructed display registers itself in status.current and objects.statusReport, and its
 * destructor withdraws only its own registration.
 */
#include "game/StatusDisplay.h"

#include <algorithm>
#include <cstring>

#include "game/GameFlow.h"
#include "game/StatusHud.h"
#include "graphics/Bitmap.h"
#include "graphics/Font.h"
#include "graphics/GraphicsState.h"
#include "graphics/PixelFormat.h"
#include "graphics/Text.h"
#include "objects/ObjectsState.h"
#include "resources/Sprite.h"
#include "startup/Config.h"
#include "shell/FrameFigures.h"

StatusState status;

namespace {

constexpr int32_t MessageLines = 10;
// Printed over the message in its last two steps to blank it.
constexpr const char* BlankLine = "                                        ";  // 40 blanks

void UseStatusColours(Bitmap& screen) {
    screen.textColour = StandardColours.red;
    screen.textBackgroundColour = StandardColours.black;
}

Sprite* NewCounter() {
    // Room for three digits of the current font.
    return createSprite(static_cast<int16_t>(3 * glyphWidth('4')), static_cast<int16_t>(glyphHeight('7')), SpriteKeyed);
}

}  // namespace

TStatusDisplay::TStatusDisplay() : ActionList(4) {
    Bitmap& screen = *screenBitmap;
    // Fixed at construction: the message sprite is allocated for ten of these lines, and
    // sizeMessage clamps to the same figure.
    lineHeight = screen.lineHeight;
    healthCounter = NewCounter();
    ammunitionCounter = NewCounter();
    healthShadow = NewCounter();
    ammunitionShadow = NewCounter();
    messageSprite = createSprite(static_cast<int16_t>(screen.width), static_cast<int16_t>(MessageLines * lineHeight),
                                 SpriteTranslucent);
    UseStatusColours(screen);
    status.current = this;
    objects.statusReport = this;
}

TStatusDisplay::~TStatusDisplay() {
    // Cleared only while it still points here, so a newer display registered since stays in place.
    if (status.current == this) status.current = nullptr;
    if (objects.statusReport == this) objects.statusReport = nullptr;
    if (titleSprite != nullptr) freeSprite(titleSprite);  // a level without a name has none
    freeSprite(ammunitionShadow);
    freeSprite(healthShadow);
    freeSprite(messageSprite);
    freeSprite(ammunitionCounter);
    freeSprite(healthCounter);
}

void TStatusDisplay::setHealth(int16_t value) {
    // Compared before health is replaced: 100 falling to 80 sets hurtFlag to 1, while an equal or
    // higher value sets 0.
    hurtFlag = value < health ? 1 : 0;
    redrawFlags |= RedrawChanged | RedrawHealth;
    health = value;
}

void TStatusDisplay::setAmmunition(int16_t value) {
    redrawFlags |= RedrawChanged | RedrawAmmunition;
    ammunition = value;
}

void TStatusDisplay::setMaximumHealth(int16_t value) {
    maximumHealth = value;
    redrawFlags |= RedrawChanged | RedrawHealth;
}

void TStatusDisplay::setMaximumReserve(int16_t value) {
    maximumReserve = value;
    redrawFlags |= RedrawChanged | RedrawAmmunition;
}

void TStatusDisplay::setKeys(int16_t value) {
    // Zero is ignored, so keys keep their last nonzero value.
    if (value == 0) return;
    redrawFlags |= RedrawChanged | RedrawKeys;
    keys = value;
}

void TStatusDisplay::setTreasure(int16_t value) {
    redrawFlags |= RedrawChanged | RedrawTreasure;
    treasure = value;
}

void TStatusDisplay::setWeaponSlot(int16_t value) {
    // Zero or negative slots are ignored.
    if (value <= 0) return;
    redrawFlags |= RedrawChanged | RedrawWeaponSlot;
    weaponSlot = value;
}

// RedrawMessage makes prepareStatus rebuild the message sprite; RedrawFrameRate makes
// redrawMessage print the frame figures and keeps the counters from painting until the flags are
// cleared.
void TStatusDisplay::showFrameRate() { redrawFlags |= RedrawChanged | RedrawMessage | RedrawFrameRate; }

void TStatusDisplay::setMessage(const char* text) {
    // -1 hides the previous message until prepareStatus prints this one and restarts the timer.
    messageTimer = -1;
    redrawFlags |= RedrawChanged | RedrawMessage;
    // Longer texts are cut to the field.
    const size_t length = strnlen(text, StatusMessageSize - 1);
    // A 50-character text keeps its first 41 characters, and the terminator goes at index 41.
    std::memcpy(messageText, text, length);
    messageText[length] = '\0';
}

// Two blanks rather than an empty string, so the message is still printed and runs its timer as
// usual.
void TStatusDisplay::clearMessage() { setMessage("  "); }

void TStatusDisplay::drawStatus(int32_t /*viewSize*/) { paintStatus(prepareStatus()); }

StatusPaint TStatusDisplay::prepareStatus() {
    UseStatusColours(*screenBitmap);
    // A counter is reprinted only when its flag is set.
    if (redrawFlags & RedrawHealth) printToSprite(healthCounter, 0, 0, "%d", health);
    if (redrawFlags & RedrawAmmunition) printToSprite(ammunitionCounter, 0, 0, "%d", ammunition);
    StatusPaint paint;
    // While the frame rate is showing, the counters are not painted.
    paint.counters = !(redrawFlags & RedrawFrameRate);
    healthCounter->flags = SpriteKeyed;
    ammunitionCounter->flags = SpriteKeyed;
    if (config.hud) prepareHud();
    if (redrawFlags & RedrawMessage) prepareMessage();
    // Decided before countMessageFrame lowers the timer, so a timer of 0 still paints one last,
    // blank step.
    paint.message = messageTimer >= 0;
    if (paint.message) countMessageFrame();
    return paint;
}

void TStatusDisplay::paintStatus(const StatusPaint& paint) const {
    const Bitmap& screen = *screenBitmap;
    const int32_t cellWidth = screen.glyphCellWidth;
    // The counters sit one line and two pixels above the bottom edge.
    const int32_t y = screen.height - screen.lineHeight - 2;
    if (paint.counters && config.hud)
        paintHud(cellWidth, y);
    else if (paint.counters)
        drawCounters(cellWidth, y);
    if (!paint.message) return;
    const int32_t lh = screen.lineHeight;
    screenBitmap->drawSpriteScaled(cellWidth / 4, lh / 4, messageSprite, messageSprite->width, messageSprite->height);
}

void TStatusDisplay::sizeMessage(int32_t width, int32_t height) {
    // Clamped to the allocation, and size counts two bytes a pixel: a 320-wide screen with a
    // 10-pixel line allows 320 x 100, size 64000.
    messageSprite->width = static_cast<int16_t>(std::clamp(width, 0, screenBitmap->width));
    messageSprite->height = static_cast<int16_t>(std::clamp(height, 0, MessageLines * lineHeight));
    messageSprite->size = messageSprite->width * messageSprite->height * 2;
}

void TStatusDisplay::drawCounters(int32_t cellWidth, int32_t y) const {
    Bitmap& screen = *screenBitmap;
    screen.drawSpriteScaled(cellWidth, y, healthCounter, healthCounter->width, healthCounter->height);
    // The ammunition counter starts three cells from the right edge, room for its three digits.
    screen.drawSpriteScaled(screen.width - 3 * cellWidth, y, ammunitionCounter, ammunitionCounter->width,
                            ammunitionCounter->height);
}

void TStatusDisplay::prepareHud() {
    const uint16_t dark = HudColours{}.dark;
    // The outlines are rebuilt from the counters every step, so they follow the digits just
    // printed.
    Silhouette(*healthCounter, *healthShadow, dark);
    Silhouette(*ammunitionCounter, *ammunitionShadow, dark);
    healthShadow->flags = ammunitionShadow->flags = SpriteKeyed;
    // The title sprite is made once, on the first step the world has a nonempty title, and is kept
    // until the display is destroyed.
    if (titleSprite != nullptr || game.world == nullptr || game.world->title[0] == '\0') return;
    const TextSize size = measureText(game.world->title);
    // Its width is capped at the screen's.
    titleSprite = createSprite(static_cast<int16_t>(std::min(size.width, screenBitmap->width)),
                               static_cast<int16_t>(size.height), SpriteKeyed);
    printToSprite(titleSprite, 0, 0, "%s", game.world->title);
}

void TStatusDisplay::paintHud(int32_t cellWidth, int32_t y) const {
    Bitmap& screen = *screenBitmap;
    const HudFacts facts = GatherHud();
    PaintOutline(screen, healthShadow, cellWidth, y);
    screen.drawSpriteScaled(cellWidth, y, healthCounter, healthCounter->width, healthCounter->height);
    if (facts.ammunition) {
        const int32_t x = screen.width - 3 * cellWidth;
        PaintOutline(screen, ammunitionShadow, x, y);
        screen.drawSpriteScaled(x, y, ammunitionCounter, ammunitionCounter->width, ammunitionCounter->height);
    }
    PaintHudMarks(screen, facts, HudPlace{cellWidth, screen.lineHeight, y}, titleSprite);
}

// A new message (or the frame rate) is printed into the message sprite and
// shows for the next 96 drawn frames.
void TStatusDisplay::prepareMessage() {
    redrawMessage();
    // A timer of 96 is seen by paintStatus as 96 down to 0, across 97 steps.
    messageTimer = MessageFrames;
}

void TStatusDisplay::redrawMessage() {
    const int32_t lh = screenBitmap->lineHeight;
    if (redrawFlags & RedrawFrameRate) {
        // The frame-rate box is six cells wide and one line plus two pixels high.
        sizeMessage(6 * screenBitmap->glyphCellWidth, lh + 2);
        printToSprite(messageSprite, 0, 0, "%s", FrameRateText(FrameFigures, config.smooth).c_str());
    } else {
        const TextSize size = measureText(messageText);
        sizeMessage(size.width, size.height);
        printToSprite(messageSprite, 0, 0, "%s", messageText);
    }
}

void TStatusDisplay::countMessageFrame() {
    // At timer values 1 and 0, blanks are printed over the text.
    if (messageTimer < 2) printToSprite(messageSprite, 0, 0, "%s", BlankLine);
    messageSprite->flags = SpriteKeyed;
    // Clearing every flag here also ends frame-rate mode, so the counters paint again from the
    // next step.
    redrawFlags = 0;
    --messageTimer;
}
