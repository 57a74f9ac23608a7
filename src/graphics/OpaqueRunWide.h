#pragma once
// Walls and doors of square textures on processors with AVX2 (see
// WideVectors.h): a run's columns are painted sixteen neighbours at a
// time, row by row, so that each row of sixteen pixels is one gather of
// their texels, one lighting step and one store. The pixels are those that
// OpaqueBands paints; pixels of the sixteen that no column of the run
// covers are written back unchanged.

#include <cstdint>

#include "graphics/LitSpan.h"

// Paints the run's spans from the first on and returns how many it painted:
// all of them, unless the clip is narrower than sixteen columns (none) or
// a span lies right of lastColumn or left of the one before it (the spans
// before it). Spans of a fill come left to right.
template <typename Layout>
int32_t PaintOpaqueRunWide(const LitTexture& t, const LitSpan* spans, int32_t count, int32_t lastColumn);
