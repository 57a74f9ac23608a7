#pragma once
// Walking down a column of the frame or the depth buffer: one call per row,
// four rows to each turn of the loop, all four addressed from one pointer.
// A fully lit wall pixel is a handful of instructions, and a plain loop
// would spend as many again stepping and counting.

#include <cstddef>
#include <cstdint>

// Calls visit(p + k * pitch, k) for k = 0 .. count - 1, in that order.
template <typename T, typename Visit>
inline void StepDown(T* p, ptrdiff_t pitch, int32_t count, Visit&& visit) {
    int32_t k = 0;
    for (int32_t fours = count / 4; fours > 0; --fours, k += 4, p += 4 * pitch) {
        visit(p, k);
        visit(p + pitch, k + 1);
        visit(p + 2 * pitch, k + 2);
        visit(p + 3 * pitch, k + 3);
    }
    for (; k < count; ++k, p += pitch) visit(p, k);
}
