/*
 * Snapshots object poses and flips between the two history records.
 */
#include "render/StepRecord.h"

#include "objects/GameObject.h"

ObjectPose PoseOf(const GameObject* object) {
    if (object == nullptr) return ObjectPose{};
    const Placement& at = object->placement;
    // Projectiles count as shown only while in flight; every other kind always does.
    const bool shown = object->kind != KindProjectile || (object->flags & FlagInFlight);
    return ObjectPose{object, at.x, at.y, at.z, object->relocations, shown};
}

StepRecord& MotionHistory::next() { return records_[1 - latest_]; }

void MotionHistory::commit() {
    latest_ = 1 - latest_;
    // After forget(), the new record is copied into the previous slot too, so the next in-between
    // frames see no motion.
    if (fresh_) records_[1 - latest_] = records_[latest_];
    fresh_ = false;
}
