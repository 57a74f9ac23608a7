#pragma once
// Angles: signed 16-bit whole degrees. The canonical range is 0..359; 360 is
// also a valid index into the trigonometric tables.

#include <cstdint>

using Angle = int16_t;

// Brings a value into 0..359 (taken as a signed 16-bit number).
Angle NormaliseAngle(int32_t value);

// The same, storing the result into the angle as well.
Angle NormaliseAngle(Angle& angle, int32_t value);

// The direction of the vector (a, b): 0 along +a, 90 along +b; 0..360.
Angle AngleOfVector(int32_t a, int32_t b);
