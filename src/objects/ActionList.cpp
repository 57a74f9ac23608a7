/*
 * Keeps every list that holds entries in one process-wide ring, which step walks from the cursor,
 * visiting each list once per step and running the callbacks that are due. A list joins the ring
 * with its first entry and leaves it with its last, and scheduler tracks the ring size and the
 * total number of entries.
 */
#include "objects/ActionList.h"

#include <cstddef>

SchedulerState scheduler;

// 500 ms gives 500 * 24 / 1000 = 12 steps; 41 ms gives 0.
int32_t StepsOfMilliseconds(int32_t ms) { return static_cast<int32_t>(static_cast<uint32_t>(ms) * 24u / 1000u); }

ActionList::ActionList(int32_t capacity) : capacity_(capacity) {
    if (capacity_ > 0) entries_ = new TimedAction[static_cast<std::size_t>(capacity_)];
}

ActionList::~ActionList() {
    delete[] entries_;
    if (count_ == 0) return;
    scheduler.entries -= count_;
    unlinkFromRing();
}

void ActionList::linkIntoRing() {
    if (scheduler.lists == 0) {
        next_ = prev_ = this;
    } else {
        ActionList* after = scheduler.cursor;
        next_ = after->next_;
        prev_ = after;
        after->next_->prev_ = this;
        after->next_ = this;
        // A list linked during a step is visited in that step too.
        if (scheduler.visitsLeft > 0) ++scheduler.visitsLeft;
    }
    scheduler.cursor = this;
    ++scheduler.lists;
}

void ActionList::unlinkFromRing() {
    --scheduler.lists;
    if (scheduler.lists == 0) {
        scheduler.cursor = nullptr;
        return;
    }
    prev_->next_ = next_;
    next_->prev_ = prev_;
    if (scheduler.cursor == this) scheduler.cursor = next_;
}

void ActionList::schedule(ActionCallback callback, int32_t ms) {
    // With capacity 4 at most 3 entries fit; further calls are ignored.
    if (count_ >= capacity_ - 1) return;
    if (count_ == 0) linkIntoRing();
    const int32_t period = StepsOfMilliseconds(ms);
    // A run needs countdown <= 0 at the visit, so period 2 runs on every third visit and period 0
    // on every visit.
    entries_[count_] = TimedAction{period, period, callback};
    ++count_;
    ++scheduler.entries;
}

void ActionList::dropCurrent() {
    if (count_ != 0) scheduler.keep = false;
}

namespace {

void DropItself(ActionList& owner) { owner.dropCurrent(); }

}  // namespace

ActionCallback CancelledAction() { return DropItself; }

void ActionList::replaceEntries(const TimedAction* entries, int32_t count) {
    count = count < 0 ? 0 : count > capacity_ - 1 ? capacity_ - 1 : count;
    if (count_ == 0 && count > 0) linkIntoRing();
    if (count_ > 0 && count == 0) unlinkFromRing();
    scheduler.entries += count - count_;
    for (int32_t j = 0; j < count; ++j) entries_[j] = entries[j];
    count_ = count;
}

void ActionList::cancel(ActionCallback callback) {
    for (int32_t j = 0; j < count_; ++j)
        if (entries_[j].callback == callback) entries_[j] = TimedAction{0, 0, DropItself};
}

void setCurrentPeriod(int32_t ms) { scheduler.visiting[0].period = StepsOfMilliseconds(ms); }

void ActionList::visit() {
    scheduler.visiting = entries_;
    int32_t kept = 0;
    for (int32_t j = 0; j < count_; ++j) {
        // Reset for each entry so that dropCurrent affects only the callback now running.
        scheduler.keep = true;
        TimedAction& action = entries_[j];
        const int32_t due = action.countdown--;
        if (due <= 0) {
            // A callback that links a list moves the cursor; restoring it keeps step's walk in
            // place.
            ActionList* cursor = scheduler.cursor;
            action.callback(*this);
            scheduler.cursor = cursor;
            // Reloaded after the call, so a period changed by the callback already applies to this
            // countdown.
            action.countdown = action.period;
        }
        // Kept entries slide down over dropped ones in the same array.
        if (scheduler.keep) entries_[kept++] = entries_[j];
    }
    scheduler.entries -= count_ - kept;
    count_ = kept;
    if (kept == 0) unlinkFromRing();
}

void step() {
    if (scheduler.entries == 0) return;
    scheduler.visitsLeft = scheduler.lists;
    while (scheduler.visitsLeft > 0 && scheduler.cursor != nullptr) {
        ActionList* visited = scheduler.cursor;
        visited->visit();
        // An emptied list keeps its own next link, so the walk goes on from it.
        scheduler.cursor = scheduler.lists > 0 ? visited->next_ : nullptr;
        --scheduler.visitsLeft;
    }
    // Outside a step, linking a list must not raise the visit count.
    scheduler.visitsLeft = 0;
}
