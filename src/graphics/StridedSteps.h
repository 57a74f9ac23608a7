#pragma once
// Walking along a column or a row of the frame or the depth buffer (a row
// is a walk with a stride of 1): one call per element, four to each turn
// of the loop, all four addressed from one pointer. A fully lit wall or
// floor pixel is a handful of instructions, and a plain loop would spend
// nearly as many again stepping and counting.

#include <cstddef>
#include <cstdint>

// Calls visit(p + k * stride, k) for k = 0 .. count - 1, in that order.
template <typename T, typename Visit>
inline void StepAlong(T* p, ptrdiff_t stride, int32_t count, Visit&& visit) {
    int32_t k = 0;
    for (int32_t fours = count / 4; fours > 0; --fours, k += 4, p += 4 * stride) {
        visit(p, k);
        visit(p + stride, k + 1);
        visit(p + 2 * stride, k + 2);
        visit(p + 3 * stride, k + 3);
    }
    for (; k < count; ++k, p += stride) visit(p, k);
}
