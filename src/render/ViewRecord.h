#pragma once
// The parameter block the frame loop keeps for the view: the screen it
// draws into and the live view size, and what the view copies in from the
// camera and the world every frame.

#include <cstdint>

class Bitmap;

constexpr int32_t NearDistance = 128;      // nearest depth drawn, world units
constexpr int16_t DrawableCapacity = 3600;
constexpr int16_t FullViewSize = 32;       // the view size in 32nds of the screen
constexpr int16_t MinimumViewSize = 8;

struct ViewRecord {
    int32_t nearDistance;
    int16_t screenWidth;
    int16_t viewHeight;
    int16_t viewSize;
    int16_t drawableCapacity;
    int32_t cameraX;
    int32_t cameraY;
    int32_t cameraZ;
    int16_t heading;
    int16_t ceilingColour;
    int16_t floorColour;
    Bitmap* target;
};

// What the view record holds before the game starts.
constexpr ViewRecord ViewRecordTemplate{NearDistance, 320, 200, FullViewSize, DrawableCapacity, 0, 0, 0, 0, 0, 0,
                                        nullptr};
