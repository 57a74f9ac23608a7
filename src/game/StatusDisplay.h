#pragma once
// The status display of a played level: the health and ammunition counters
// at the bottom edge, the message line at the top left, and the centred
// prompts that stop the game until a key answers them. The game objects
// report their values to it as their status report; the frame draws it.

#include <cstdint>

#include "objects/ActionList.h"
#include "objects/StatusReport.h"

struct Sprite;

// Bits of the redraw flags.
enum StatusRedraw : uint16_t {
    RedrawChanged = 0x2,
    RedrawHealth = 0x4,
    RedrawAmmunition = 0x8,
    RedrawKeys = 0x10,
    RedrawMessage = 0x20,
    RedrawFrameRate = 0x100,
    RedrawWeaponSlot = 0x200,
    RedrawTreasure = 0x400,
};

constexpr int32_t StatusMessageSize = 42;  // 41 characters and the end
constexpr int32_t MessageFrames = 96;

// What drawing the status puts on the screen: the counters, the message.
struct StatusPaint {
    bool counters = false;
    bool message = false;
};

class TStatusDisplay : public ActionList, public StatusReport {
public:
    // Becomes the current status display and the objects' status report.
    TStatusDisplay();
    ~TStatusDisplay() override;

    void setHealth(int16_t value) override;
    void setAmmunition(int16_t value) override;
    void setMaximumHealth(int16_t value) override;
    void setMaximumReserve(int16_t value) override;
    void setKeys(int16_t value) override;
    void setTreasure(int16_t value) override;
    void setWeaponSlot(int16_t value) override;
    void showFrameRate();
    void setMessage(const char* text) override;
    void clearMessage();
    // Brings the counters' and the message's pictures up to date and counts
    // the message's shown frame, then paints them.
    void drawStatus(int32_t viewSize);
    // The two halves of drawStatus: the bookkeeping, once per drawn logic
    // step, and the painting, for every frame drawn until the next step.
    StatusPaint prepareStatus();
    void paintStatus(const StatusPaint& paint) const;
    // The message sprite shows width x height of its pixels, kept within
    // the screen's width and ten line heights (its allocation).
    void sizeMessage(int32_t width, int32_t height);
    // The message's picture shows its text (or the frame rate) again,
    // however long it has shown.
    void redrawMessage();

    uint16_t redrawFlags = 0x6DE;
    int16_t health = 100;
    int16_t maximumHealth = 0;
    int16_t ammunition = 0;
    int16_t maximumReserve = 0;
    int16_t keys = 0;
    int16_t treasure = 0;
    int16_t weaponSlot = 0;
    char messageText[StatusMessageSize] = {};
    int16_t messageX = 0;
    int16_t lineHeight = 0;
    Sprite* healthCounter = nullptr;
    Sprite* ammunitionCounter = nullptr;
    Sprite* healthShadow = nullptr;       // the counters' outlines (see StatusHud.h)
    Sprite* ammunitionShadow = nullptr;
    Sprite* titleSprite = nullptr;        // the level's name, once the level has one
    int32_t messageTimer = -2;
    Sprite* messageSprite = nullptr;
    int32_t hurtFlag = 0;

private:
    void drawCounters(int32_t cellWidth, int32_t y) const;
    // The counters with their outlines, icons, keys, lives and the title.
    void paintHud(int32_t cellWidth, int32_t y) const;
    void prepareHud();
    void prepareMessage();
    // The message's last two frames show it blank.
    void countMessageFrame();
};

enum PromptState : int32_t { PromptNone = 0, PromptWaiting = 1, PromptAnswered = 100 };

// Process-wide: the current status display and the prompt.
struct StatusState {
    TStatusDisplay* current = nullptr;
    int32_t promptState = PromptNone;
    int32_t promptDrawn = 0;
    const char* promptText = nullptr;

    void reset() { *this = StatusState{}; }
    // No prompt waits: a level starts free of the last one's.
    void dropPrompt() {
        promptState = PromptNone;
        promptDrawn = 0;
        promptText = nullptr;
    }
};

extern StatusState status;

// Raises a prompt; the key that raised it does not answer it.
void ShowPrompt(const char* text);
// 0 while waiting (or just taken down), 1 answered with Enter, 2 with Ctrl,
// Escape or a digit.
int32_t PollPrompt();
