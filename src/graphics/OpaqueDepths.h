#pragma once
// The depths an opaque wall sets: its depth in every depth row its column
// covers, without testing. Depth rows lie a whole screen width apart, so a
// column of depths is as slow to write as a column of pixels; but the
// depths of neighbouring columns sit side by side. A run of neighbouring
// columns is therefore gathered, the depth rows that every column of the
// run covers are written a row at a time, and only the ragged ends column
// by column. Nothing reads these depths while the wall is drawn, so the
// order of the writes does not matter.

#include <algorithm>
#include <cstdint>

#include "graphics/FillTarget.h"
#include "graphics/StridedSteps.h"

class OpaqueDepths {
public:
    // 32 depths are one cache line.
    static constexpr int32_t Columns = 32;

    // Column x gets `depth` in depth rows first .. end - 1. Columns come
    // from left to right.
    void add(int32_t x, int32_t first, int32_t end, uint16_t depth) {
        if (count_ == Columns || (count_ > 0 && x != x0_ + count_)) flush();
        if (count_ == 0) x0_ = x;
        first_[count_] = first;
        end_[count_] = end;
        depth_[count_++] = depth;
    }

    // Writes the gathered depths; the fill calls it once more at its end.
    void flush() {
        if (count_ == 0) return;
        const int32_t sharedFirst = *std::max_element(first_, first_ + count_);
        const int32_t sharedEnd = std::max(sharedFirst, *std::min_element(end_, end_ + count_));
        for (int32_t i = 0; i < count_; ++i) {
            column(i, first_[i], std::min(end_[i], sharedFirst));
            column(i, std::max(first_[i], sharedEnd), end_[i]);
        }
        for (int32_t r = sharedFirst; r < sharedEnd; ++r) {
            if (count_ == Columns)
                std::copy_n(depth_, Columns, DepthAt(x0_, r));
            else
                std::copy_n(depth_, count_, DepthAt(x0_, r));
        }
        count_ = 0;
    }

private:
    // Column i's depth in rows first .. end - 1.
    void column(int32_t i, int32_t first, int32_t end) const {
        if (first >= end) return;
        const uint16_t d = depth_[i];
        StepAlong(DepthAt(x0_ + i, first), DepthPitch(), end - first, [d](uint16_t* depth, int32_t) { *depth = d; });
    }

    int32_t x0_ = 0;
    int32_t count_ = 0;
    int32_t first_[Columns];
    int32_t end_[Columns];
    uint16_t depth_[Columns];
};
