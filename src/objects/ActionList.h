#pragma once
// Scheduled actions: every game object (and every monster behaviour state,
// and the status display) is a small list of timed callbacks. The lists
// that hold at least one action are linked into one ring, which the frame
// loop advances by one step per frame.

#include <cstdint>

class ActionList;

// A callback receives the list that owns it (the owning object).
using ActionCallback = void (*)(ActionList& owner);

struct TimedAction {
    int32_t countdown = 0;  // the callback runs on a step that begins with countdown <= 0
    int32_t period = 0;     // loaded into countdown after each run
    ActionCallback callback = nullptr;
};

// Durations in milliseconds become steps at 24 steps per second (unsigned
// 32-bit, truncated): anything below 42 ms runs on every step.
int32_t StepsOfMilliseconds(int32_t ms);

class ActionList {
public:
    explicit ActionList(int32_t capacity);
    virtual ~ActionList();
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    // Appends an entry unless count >= capacity - 1; links the list into the
    // ring when it was empty.
    void schedule(ActionCallback callback, int32_t ms);
    // From inside a callback: the running entry is removed when it returns.
    void dropCurrent();
    // The entries of `callback` run no more; they leave the list at its next
    // visit (so a list being walked by the step keeps its shape).
    void cancel(ActionCallback callback);

    // The list's entries become `entries` (at most capacity - 1 of them):
    // a restored level's schedule. A list that gains its first entry is
    // linked into the ring after the cursor and becomes the cursor; one
    // left empty leaves the ring.
    void replaceEntries(const TimedAction* entries, int32_t count);

    int32_t count() const { return count_; }
    int32_t capacity() const { return capacity_; }
    const TimedAction& entry(int32_t index) const { return entries_[index]; }
    ActionList* next() const { return next_; }
    ActionList* prev() const { return prev_; }

private:
    friend void step();
    void linkIntoRing();
    void unlinkFromRing();
    void visit();

    int32_t count_ = 0;
    int32_t capacity_ = 0;
    TimedAction* entries_ = nullptr;
    ActionList* next_ = nullptr;
    ActionList* prev_ = nullptr;
};

// Calls `Method` of the owning object of type `Owner`: the callback form of
// a member routine.
template <typename Owner, void (Owner::*Method)()>
void ActionOf(ActionList& owner) {
    (static_cast<Owner&>(owner).*Method)();
}

// The callback that cancel leaves behind: it only drops its entry.
ActionCallback CancelledAction();

// From inside a callback: the period of the first entry of the list being
// visited (the running entry) becomes the converted duration.
void setCurrentPeriod(int32_t ms);

// Advances the whole ring by one step.
void step();

// The scheduler's process-wide state.
struct SchedulerState {
    ActionList* cursor = nullptr;   // the list the next step visits first
    int32_t lists = 0;              // lists in the ring
    int32_t entries = 0;            // entries over all lists
    TimedAction* visiting = nullptr;  // entry array of the list being visited
    bool keep = false;              // the running entry stays
    int32_t visitsLeft = 0;         // visits still due in the running step

    void reset() { *this = SchedulerState{}; }
};

extern SchedulerState scheduler;
