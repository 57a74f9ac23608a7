#pragma once
// The scenes that play levels: a level or a demo, the step from one level
// to the next, and the timing test level.

#include <cstdint>
#include <string>

#include "shell/Scene.h"

struct SlotContents;

class TGameScene : public TScene {
public:
    // With a saved game the level goes on from its state. One that does
    // not fit its level leads back to the level left (`left`, saved just
    // before), or without one to the menu.
    TGameScene(TApplication& application, const std::string& levelFile, int32_t demoMode, int32_t loadFlag,
               const SlotContents* slot = nullptr, const SlotContents* left = nullptr);
    // Finishes the level; a failure here (a recording that cannot be
    // stored) reaches the entry point.
    ~TGameScene() noexcept(false) override;
    int frame() override;

private:
    bool refused_ = false;  // the saved game did not fit its level
};

// Lets the finished level's clean-up run before the next level is built.
class TLevelChangeScene : public TScene {
public:
    using TScene::TScene;
    int frame() override;
};

class TTestScene : public TScene {
public:
    TTestScene(TApplication& application, const std::string& levelFile);
    ~TTestScene() noexcept(false) override;
    int frame() override;
};

// The level start and end around every played level.
void BeginLevel(const std::string& levelFile, int32_t demoMode, int32_t loadFlag);
void FinishLevel();
// One frame of play, of the test level.
int32_t GameFrame();
int32_t TestFrame();
