#pragma once
// How many pixels the wall and floor fills have written (keyed and
// translucent pictures aside): the render benchmark's measure of how often
// the view writes a pixel.

#include <cstdint>

extern int64_t pixelsWritten;
