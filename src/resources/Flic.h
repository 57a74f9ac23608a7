#pragma once
// An animation sequence: keyed sprites grouped by the direction from which
// the animated object is seen. One block of the game allocator holds the
// header, the frame table and every frame's sprite.

#include <cstdint>

#include "resources/Sprite.h"
#include "resources/Stream.h"

struct FlicFrame {
    int16_t delay;   // how long the frame stays, for the object's scheduler
    int16_t x;       // offset of the picture in pixels
    int16_t y;
    Sprite* sprite;
};

struct Flic {
    int16_t angleStep;           // degrees per view direction; 0 = one direction
    int16_t framesPerDirection;
    int16_t count;               // total number of frames
    int16_t reserved;
    FlicFrame* frames;           // count entries, direction by direction
};

// Sizes of the stored header and of one stored frame-table entry.
constexpr int32_t StoredFlicHeaderSize = 12;
constexpr int32_t StoredFlicFrameSize = 10;

// What a frame operation hands back; sprite is null when a direction's
// frames have all been shown.
struct FlicFrameInfo {
    Sprite* sprite;
    int16_t x;
    int16_t y;
    int16_t delay;
};

// Reads a stored sequence of `size` bytes at the stream's position. Every
// frame gets flags 8; period and phase stay as stored. A sequence whose
// table or frames run past its size is rejected with error 15 naming the
// stream and `entryName`.
Flic* readFlic(Stream& stream, int32_t size, const char* entryName = "");

void convertFlicTo555(Flic* flic);

// The first frame of the direction from which `angle` looks at the object.
int32_t FirstFrameOfAngle(const Flic* flic, int32_t angle);

// Advances the caller's frame counter within the direction of `angle`;
// past the last frame the counter becomes -1 and no sprite is returned.
FlicFrameInfo nextFrame(const Flic* flic, int16_t angle, int16_t& frame);

// The frame (clamped into the direction) seen from `angle`; x and y are 0.
FlicFrameInfo frameAt(const Flic* flic, int16_t frame, int16_t angle);

// The frame (clamped into the direction) seen from `angle`.
FlicFrameInfo frameInfo(const Flic* flic, int16_t frame, int16_t angle);
