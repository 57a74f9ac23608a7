#include "shell/Scene.h"

#include "shell/ShellState.h"

TScene::TScene(TApplication& application) : application(application) {
    DestroyCurrentScene();
    shell.currentScene = this;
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
