#include "graphics/TexelRows.h"

#include <algorithm>

namespace {

// The smallest k >= 0 with v0 + k * dv >= low, for dv > 0.
int64_t FirstAtLeast(int64_t v0, int64_t dv, int64_t low) { return v0 >= low ? 0 : (low - v0 + dv - 1) / dv; }

}  // namespace

RowRange TexelRows(int32_t v0, int32_t dv, int32_t count, int32_t height) {
    const int64_t limit = int64_t{height} * 65536 - 1;  // largest v inside
    int64_t first = 0, end = count;
    if (dv == 0) {
        if (v0 < 0 || v0 > limit) end = 0;
    } else if (dv > 0) {
        first = FirstAtLeast(v0, dv, 0);
        end = v0 > limit ? 0 : (limit - v0) / dv + 1;
    } else {
        // Mirror the row: -v runs upwards from -v0 by -dv.
        first = FirstAtLeast(-int64_t{v0}, -int64_t{dv}, -limit);
        end = v0 < 0 ? 0 : int64_t{v0} / -int64_t{dv} + 1;
    }
    first = std::clamp<int64_t>(first, 0, count);
    end = std::clamp<int64_t>(end, first, count);
    return RowRange{static_cast<int32_t>(first), static_cast<int32_t>(end)};
}
