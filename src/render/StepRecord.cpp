#include "render/StepRecord.h"

StepRecord& MotionHistory::next() { return records_[1 - latest_]; }

void MotionHistory::commit() {
    latest_ = 1 - latest_;
    if (fresh_) records_[1 - latest_] = records_[latest_];
    fresh_ = false;
    empty_ = false;
}
