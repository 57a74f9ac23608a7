#pragma once
// A game object's position and motion; a copy of the player's is the
// camera. y grows downward: a point at elevation e has y = -e.

#include <cstdint>

struct Placement {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int16_t heading = 0;    // degrees 0..359; turning left increases it
    int16_t turnSpeed = 0;  // degrees per step at full turning speed
    int16_t pitch = 0;      // degrees
    int32_t speed = 0;      // world units per step at full speed
    int32_t step = 0;       // signed length of the next step
    int32_t radius = 0;     // collision radius
};
