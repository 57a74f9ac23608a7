#pragma once
// A plain black screen. It stands where the title screen will be until the
// game's screens exist.

#include "shell/Scene.h"

class TBlankScene : public TScene {
public:
    using TScene::TScene;
    // Clears and presents a black frame, then rests for 10 ms.
    int frame() override;
};
