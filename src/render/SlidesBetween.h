#pragma once
// The sliding pictures (doors, flowing liquids) of a frame drawn between
// two logic steps: each that moved one step between the two records is set
// part of the way, and put back as the step left it when the frame is done.

#include <cstdint>
#include <vector>

#include "render/StepRecord.h"

// The phase, in 256ths of a step, `fraction` of the way from the previous
// record's slide to the latest's; none unless it moved one step (a wrapping
// slide from its last phase on to 0 moves one step on).
struct SlidPosition {
    bool moved;
    int32_t position;
};
SlidPosition SlideBetween(const SlideRecord& before, const SlideRecord& after, int32_t fraction);

class SlidesBetween {
public:
    SlidesBetween(const MotionHistory& motion, int32_t fraction);
    ~SlidesBetween();
    SlidesBetween(const SlidesBetween&) = delete;
    SlidesBetween& operator=(const SlidesBetween&) = delete;

private:
    struct Kept {
        Sprite* picture;
        int16_t period, phase, phaseFraction;
    };
    std::vector<Kept> kept_;
};
