#pragma once
// A door (or the frame of a secret door) sliding open across its cell.

#include <algorithm>

#include "objects/GameObject.h"

enum DoorState : uint8_t { DoorOpen = 1, DoorClosed = 2, DoorShotOpen = 3 };
constexpr int16_t DoorClosesItself = 1;
constexpr int16_t DoorShotOnly = 10;
constexpr int16_t DoorSpan = 12;  // opening steps from the first use on

class Door : public GameObject {
public:
    explicit Door(ObjectRecord& record);
    void persist(StateArchive& archive) override;

    // Key mask, door type, auto-close delay in milliseconds.
    void readParameters(LevelLine& line) override;
    // The picture slid by the opening phase.
    Sprite* currentPicture() override;
    Sprite* shownPicture() override;
    // The phase the picture shows, out of `span`.
    int16_t slidPhase() const { return std::min(span, frameIndex); }
    // Shot at (only an opening or open door lets the shot pass; a door for
    // shots opens), or used by the player, a monster or a trigger floor.
    void interact(CommandWord& commands, GameObject* source) override;

    uint8_t doorState = DoorClosed;
    int32_t pending = 0;
    int16_t occupants = 0;
    int16_t keyMask = 0;
    int16_t doorType = 0;
    int16_t span = 1;
    const char* lastMessage = nullptr;
    int32_t closeDelay = 0;
    uint16_t savedFlags;
    Sprite pictureCopy;  // a private header over the record picture's pixels

private:
    friend struct SavedActions;
    // The level's flags without `cleared`, opaque unless see-through.
    void shut(uint16_t cleared);
    // A shot-only door opens when first shot.
    void takeShot(CommandWord& commands);
    // The picture of a door shot open.
    void showShotOpen();
    // Opens unless locked to `user`; the player is told which key it needs.
    void use(const GameObject* user);
    void showKeyMessage();

    // The timed actions: opening, waiting to close, closing.
    void openingStep();
    void closingTimer();
    void closingStep();
    // One phase further by `by`, sounding.
    void slide(int16_t by);
    // The movement is over: silent, the map mark flipped, reported.
    void finishMove(int message);
};
