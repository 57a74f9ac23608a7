#include "shell/Scene.h"

#include "shell/Input.h"
#include "shell/ShellState.h"

TScene::TScene(TApplication& application) : application(application) {
    DestroyCurrentScene();
    shell.currentScene = this;
    SteerByMouse(false);  // a played level takes the mouse again when it plays
}

TScene::~TScene() noexcept(false) {
    if (shell.currentScene == this) shell.currentScene = nullptr;
}

void DestroyCurrentScene() {
    // No longer current before its clean-up runs, so a failure in it cannot
    // leave a destroyed scene behind.
    TScene* scene = shell.currentScene;
    shell.currentScene = nullptr;
    delete scene;
}
