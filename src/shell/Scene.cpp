#include "shell/Scene.h"

#include "shell/ShellState.h"

TScene::TScene(TApplication& application) : application(application) {
    DestroyCurrentScene();
    shell.currentScene = this;
}

TScene::~TScene() {
    if (shell.currentScene == this) shell.currentScene = nullptr;
}

void DestroyCurrentScene() {
    delete shell.currentScene;
    shell.currentScene = nullptr;
}
