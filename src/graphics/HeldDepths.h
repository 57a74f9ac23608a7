#pragma once
// Depths of floor and ceiling rows, written without testing. The two
// screen rows of a depth row are drawn one after the other, and of the
// first row's run only what the second's leaves uncovered stays; so each
// run is held back until the next one shows what of it to write. The
// depth buffer ends as if every run had been written in turn.

#include <algorithm>
#include <cstdint>

#include "graphics/FillTarget.h"

// The depths one row sets: depth row `row`, columns x .. end - 1.
struct DepthRun {
    int32_t row = -1;
    int32_t x = 0;
    int32_t end = 0;
    uint16_t depth = 0;
};

// Runs are added in drawing order; flush() writes the last one.
class HeldDepths {
public:
    void add(const DepthRun& run) {
        if (held_.row == run.row) {
            write(held_.x, std::min(held_.end, run.x));
            write(std::max(held_.x, run.end), held_.end);
        } else {
            write(held_.x, held_.end);
        }
        held_ = run;
    }

    void flush() {
        write(held_.x, held_.end);
        held_ = DepthRun{};
    }

private:
    void write(int32_t x, int32_t end) const {
        if (end > x) SetDepths(DepthAt(x, held_.row), end - x, held_.depth);
    }

    DepthRun held_;
};
