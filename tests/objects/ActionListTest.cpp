/*
 * Tests the scheduler behind `ActionList`: each list holds timed callbacks, the lists are linked
 * in a ring, and `step()` walks that ring from a shared cursor, running the entries that are due.
 * `Recorder` logs each run into `runLog`, and from inside a callback it can drop its own entry or
 * schedule on another list. This lets the tests change lists in the middle of a step. The fixture
 * resets the global scheduler and the log before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "objects/ActionList.h"

namespace {

// A list that notes every callback run into a shared log.
struct Recorder : ActionList {
    // A capacity of 4 holds three entries.
    explicit Recorder(std::string name) : ActionList(4), name(std::move(name)) {}
    std::string name;
    int runs = 0;
    bool dropNextRun = false;
    // Cleared after one use, so each run adds at most one entry elsewhere.
    Recorder* scheduleOnRun = nullptr;  // schedules `Note` on this list when run
};

std::vector<std::string> runLog;

void Note(ActionList& owner) {
    // The cast holds because every list that runs `Note` in these tests is a `Recorder`.
    auto& recorder = static_cast<Recorder&>(owner);
    ++recorder.runs;
    runLog.push_back(recorder.name);
    if (recorder.dropNextRun) {
        recorder.dropNextRun = false;
        owner.dropCurrent();
    }
    if (recorder.scheduleOnRun != nullptr) {
        recorder.scheduleOnRun->schedule(Note, 0);
        recorder.scheduleOnRun = nullptr;
    }
}

void NoteAndDrop(ActionList& owner) {
    Note(owner);
    owner.dropCurrent();
}

void NoteAndSlowDown(ActionList& owner) {
    Note(owner);
    // 100 ms is 2 steps, so the entry skips two steps between runs: it runs on steps 1, 4 and 7.
    setCurrentPeriod(100);  // 2 steps
}

class ActionListTest : public ::testing::Test {
protected:
    void SetUp() override {
        scheduler.reset();
        runLog.clear();
    }
    // Steps on which `recorder` ran, counting from 1, over `steps` steps.
    static std::vector<int> RunSteps(Recorder& recorder, int steps) {
        std::vector<int> ran;
        for (int i = 1; i <= steps; ++i) {
            // A run is detected by the change in the recorder's count, since `step()` returns
            // nothing.
            int before = recorder.runs;
            step();
            if (recorder.runs != before) ran.push_back(i);
        }
        return ran;
    }
};

TEST_F(ActionListTest, MillisecondsBecomeStepsAt24PerSecond) {
    // Steps are whole 24ths of a second, rounded down: 41 ms is 0.984 steps, so 0, and 42 ms is
    // 1.008, so 1.
    EXPECT_EQ(StepsOfMilliseconds(41), 0);
    EXPECT_EQ(StepsOfMilliseconds(42), 1);
    EXPECT_EQ(StepsOfMilliseconds(1000), 24);
    EXPECT_EQ(StepsOfMilliseconds(3000), 72);
    // -1 is taken as 0xFFFFFFFF in unsigned 32-bit arithmetic, where the product by 24 wraps
    // before the division.
    EXPECT_EQ(StepsOfMilliseconds(-1), static_cast<int32_t>(0xFFFFFFFFu * 24u / 1000u));
}

TEST_F(ActionListTest, PeriodZeroRunsOnEveryStep) {
    Recorder list("a");
    // 41 ms rounds to 0 steps, which means running on every step.
    list.schedule(Note, 41);
    EXPECT_EQ(RunSteps(list, 4), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ActionListTest, OneSecondRunsOnThe25thStepThenEvery25) {
    Recorder list("a");
    list.schedule(Note, 1000);
    // A period of 24 steps first fires on step 25, then every 25 steps after that.
    EXPECT_EQ(RunSteps(list, 76), (std::vector<int>{25, 50, 75}));
}

TEST_F(ActionListTest, CapacityFourHoldsThreeEntries) {
    Recorder list("a");
    for (int i = 0; i < 4; ++i) list.schedule(Note, 0);
    // The fourth schedule is not taken; the list is linked and counted only once.
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(scheduler.entries, 3);
    EXPECT_EQ(scheduler.lists, 1);
    // A list alone in the ring links to itself both ways.
    EXPECT_EQ(list.next(), &list);
    EXPECT_EQ(list.prev(), &list);
    ActionList none(0);
    none.schedule(Note, 0);
    EXPECT_EQ(none.count(), 0);
    // A list with no capacity takes no entry and is never linked.
    EXPECT_EQ(scheduler.lists, 1);
}

TEST_F(ActionListTest, DroppingTheMiddleEntryKeepsTheOthersInOrder) {
    Recorder list("a");
    list.schedule(Note, 0);
    list.schedule(NoteAndDrop, 0);
    list.schedule(Note, 1000);
    step();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.entry(0).callback, &Note);
    EXPECT_EQ(list.entry(0).period, 0);
    EXPECT_EQ(list.entry(1).callback, &Note);
    EXPECT_EQ(list.entry(1).period, 24);
    // The new entry's countdown already moved from 24 to 23 in the step in which the dropped entry
    // ran.
    EXPECT_EQ(list.entry(1).countdown, 23);  // advanced in the same step
    EXPECT_EQ(scheduler.entries, 2);
}

TEST_F(ActionListTest, ListEmptiedDuringAStepLeavesTheOthersVisited) {
    Recorder a("a"), b("b"), c("c");
    c.schedule(Note, 0);
    b.schedule(Note, 0);
    a.schedule(NoteAndDrop, 0);  // each new list goes after the cursor and becomes it
    step();
    // Dropping its only entry empties `a` and unlinks it mid-step, yet `c` and `b` still run in
    // that same step.
    EXPECT_EQ(runLog, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(a.count(), 0);
    EXPECT_EQ(scheduler.lists, 2);
    EXPECT_EQ(scheduler.entries, 2);
    runLog.clear();
    step();
    // After that, only `b` and `c` run.
    EXPECT_EQ(runLog.size(), 2u);
}

TEST_F(ActionListTest, TheCursorPersistsBetweenSteps) {
    Recorder a("a"), b("b"), c("c");
    for (Recorder* list : {&c, &b, &a}) list->schedule(Note, 0);
    step();
    step();
    // The next step resumes from the cursor, so every step runs the lists in the same order.
    EXPECT_EQ(runLog, (std::vector<std::string>{"a", "c", "b", "a", "c", "b"}));
}

TEST_F(ActionListTest, AListLinkedDuringAStepIsVisitedInThatStep) {
    Recorder a("a"), b("b"), fresh("new");
    b.schedule(Note, 0);
    a.schedule(Note, 0);
    a.scheduleOnRun = &fresh;
    step();
    // `fresh` is linked right after the cursor `a`, so it runs before `b`, and the step ends with
    // the cursor back on `a`.
    EXPECT_EQ(runLog, (std::vector<std::string>{"a", "new", "b"}));
    EXPECT_EQ(scheduler.lists, 3);
    EXPECT_EQ(scheduler.cursor, &a);
}

TEST_F(ActionListTest, StepWithoutEntriesDoesNothing) {
    step();
    // With no lists linked, the cursor stays null.
    EXPECT_EQ(scheduler.cursor, nullptr);
    Recorder a("a");
    // Dropping from a list with no entries has no effect.
    a.dropCurrent();  // no entries: nothing to drop
    EXPECT_TRUE(runLog.empty());
}

TEST_F(ActionListTest, SetCurrentPeriodAppliesAtOnce) {
    Recorder list("a");
    list.schedule(NoteAndSlowDown, 0);
    EXPECT_EQ(RunSteps(list, 7), (std::vector<int>{1, 4, 7}));
}

TEST_F(ActionListTest, DestroyingAListUnlinksItAndMovesTheCursor) {
    Recorder a("a");
    a.schedule(Note, 0);
    {
        Recorder b("b");
        b.schedule(Note, 0);
        b.schedule(Note, 0);
        EXPECT_EQ(scheduler.cursor, &b);
        EXPECT_EQ(scheduler.entries, 3);
    }
    // Destroying `b` unlinks it, moves the cursor on to `a` and removes both of its entries from
    // the totals.
    EXPECT_EQ(scheduler.cursor, &a);
    EXPECT_EQ(scheduler.lists, 1);
    EXPECT_EQ(scheduler.entries, 1);
    // `a`, now alone, links to itself again.
    EXPECT_EQ(a.next(), &a);
    step();
    EXPECT_EQ(runLog, (std::vector<std::string>{"a"}));
}

}  // namespace
