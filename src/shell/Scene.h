#pragma once
// A screen of the game (title, help, a played level...). Exactly one is
// current; constructing the next one destroys the current one first.

class TApplication;

class TScene {
public:
    explicit TScene(TApplication& application);
    // A scene's clean-up may raise a game failure; it reaches the entry
    // point like any other.
    virtual ~TScene() noexcept(false);
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    // One pass of the message loop while the window is active; the scene
    // answers SceneWaitsForInput when nothing changes until a key comes.
    virtual int frame() = 0;

protected:
    TApplication& application;
};

constexpr int SceneWaitsForInput = 1;

// Destroys the current scene, if any.
void DestroyCurrentScene();
