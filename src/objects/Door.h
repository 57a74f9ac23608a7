#pragma once
// A door (or the frame of a secret door) sliding open across its cell.

#include "objects/GameObject.h"

enum DoorState : uint8_t { DoorOpen = 1, DoorClosed = 2, DoorShotOpen = 3 };
constexpr int16_t DoorShotOnly = 10;

class Door : public GameObject {
public:
    explicit Door(ObjectRecord& record);

    // Key mask, door type, auto-close delay in milliseconds.
    void readParameters(LevelLine& line) override;
    // The picture slid by the opening phase.
    Sprite* currentPicture() override;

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
};
