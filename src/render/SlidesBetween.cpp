/*
 * Sets each sliding picture that moved one step between the two latest records part of the way to
 * its new phase, for one in-between frame. It first saves the picture's period, phase and phase
 * fraction, and the destructor writes them back, so the object must live until the frame is drawn.
 */
#include "render/SlidesBetween.h"

#include <cstdlib>

#include "render/Interpolation.h"
#include "resources/Sprite.h"

SlidPosition SlideBetween(const SlideRecord& before, const SlideRecord& after, int32_t fraction) {
    int32_t to = after.phase;
    // A wrapping slide from its last phase to 0 counts as reaching phase `period`: with period 4,
    // a move from 3 to 0 becomes 3 to 4, which is one step.
    if (after.wraps && after.phase == 0 && before.phase == after.period - 1) to = after.period;
    if (std::abs(to - before.phase) != 1) return SlidPosition{false, 0};
    // The result is in 256ths of a phase; its high byte becomes the phase and its low byte the
    // fraction.
    return SlidPosition{true, Lerp(before.phase * 256, to * 256, fraction)};
}

SlidesBetween::SlidesBetween(const MotionHistory& motion, int32_t fraction) {
    const std::vector<SlideRecord>& previous = motion.previous().slides;
    for (const SlideRecord& after : motion.latest().slides) {
        for (const SlideRecord& before : previous) {
            if (before.picture != after.picture) continue;
            const SlidPosition slid = SlideBetween(before, after, fraction);
            // Only the first earlier record with the same picture is compared, and a picture that
            // did not move exactly one step is left as it is.
            if (!slid.moved) break;
            Sprite& picture = *after.picture;
            kept_.push_back(Kept{&picture, picture.period, picture.phase, picture.phaseFraction});
            picture.period = after.period;
            picture.phase = static_cast<int16_t>(slid.position >> 8);
            picture.phaseFraction = static_cast<int16_t>(slid.position & 255);
            break;
        }
    }
}

SlidesBetween::~SlidesBetween() {
    // Restoring in reverse order means a picture saved twice ends with the values it had before
    // the first change.
    for (auto kept = kept_.rbegin(); kept != kept_.rend(); ++kept) {
        kept->picture->period = kept->period;
        kept->picture->phase = kept->phase;
        kept->picture->phaseFraction = kept->phaseFraction;
    }
}
