#pragma once
// The soak player: on every idle pass of the headless machine it plays the
// next of a stream of random actions (key presses, held keys, waits, trips
// from the menu into a level, a demo, the help or the test level) drawn
// from a seeded generator, and watches the game: scene changes, levels
// entered, and the game allocator's live blocks, which must be back to
// their count before a level once that level is over.

#include <chrono>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace platform {
class HeadlessPlatform;
}
class TScene;

struct SoakFigures {
    uint32_t steps = 0;   // logic steps over every game run
    int levels = 0;       // levels (demos and the test level too) entered
    int scenes = 0;       // scene changes
    int helps = 0;        // help scenes entered
    int tests = 0;        // test levels entered
    int demos = 0;        // demos entered
    int titles = 0;       // title screens entered
    int menus = 0;        // main menus opened
};

class SoakPlayer {
public:
    using Clock = std::chrono::steady_clock;

    SoakPlayer(uint32_t seed, Clock::time_point deadline) : random_(seed), deadline_(deadline) {}

    // The machine's idle callback.
    void idle(platform::HeadlessPlatform& machine);
    // Ready for the next game run: the stream of actions goes on.
    void restart();

    bool timeUp() const { return Clock::now() >= deadline_; }
    // Why the run failed (a live-block mismatch), or empty.
    const std::string& failure() const { return failure_; }
    const SoakFigures& figures() const { return figures_; }

private:
    struct Action {
        int key = 0;       // 0: a wait
        bool down = false;
        uint32_t ms = 0;
    };

    void watch();
    void watchScene();
    void watchLevel();
    void end(platform::HeadlessPlatform& machine);
    void next(platform::HeadlessPlatform& machine, bool frameRan);
    void plan();
    void planRandom();
    void planTrip();
    void press(int key);
    void hold(int key, uint32_t ms);
    void wait(uint32_t ms);
    uint32_t between(uint32_t low, uint32_t high);

    std::mt19937 random_;
    Clock::time_point deadline_;
    std::deque<Action> actions_;
    SoakFigures figures_;
    std::string failure_;
    const TScene* scene_ = nullptr;
    bool inLevel_ = false;
    int32_t blocksBefore_ = 0;   // live blocks outside the cache before the level
    int32_t lastBlocks_ = 0;     // live blocks outside the cache at the last pass
    uint32_t seenSteps_ = 0;     // the game run's steps already counted
    uint32_t lastClock_ = 0;
    uint32_t waitUntil_ = 0;
    bool quiet_ = true;          // the last pass changed no key
    bool ending_ = false;
};
