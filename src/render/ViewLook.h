#pragma once
// Looking up and down: the horizon shift moves the view's centre row, the
// pitch is the tilt figure that goes with it. One look step is a fortieth
// of the screen height.

#include <cstdint>

constexpr int16_t PitchLimit = 66;
constexpr int16_t PitchStep = 5;

struct ViewLook {
    int16_t horizonShift = 0;  // pixels, within +-(screen height / 3)
    int16_t pitch = 0;         // within +-PitchLimit
    int32_t lookStep = 0;      // screen height / 40
    int32_t horizonLimit = 0;  // screen height / 3

    // The step and limits for a screen of this height.
    void setUp(int32_t screenHeight);
    // Looks by `amount` pixels: up when positive, down when negative.
    void look(int32_t amount);
    // Back to level.
    void centre() { horizonShift = pitch = 0; }
};
