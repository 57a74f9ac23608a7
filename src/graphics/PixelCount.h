#pragma once
// How many pixels the wall and floor fills wrote in this thread (keyed and
// translucent pictures aside): the render benchmark's measure of how often
// the view writes a pixel. A thread that draws part of the view hands its
// count to the one that asked for it.

#include <cstdint>

extern thread_local int64_t pixelsWritten;
