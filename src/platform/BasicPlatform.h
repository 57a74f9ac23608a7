#pragma once
// What both backends share: the keyboard state, the message queue, the one
// window's procedure and data, the cursor counter. A backend feeds key
// events and window events in; the game reads them through Platform.

#include <array>
#include <deque>

#include "platform/Platform.h"
#include "platform/ShownBrightness.h"

namespace platform {

class BasicPlatform : public Platform {
public:
    bool keyHeld(int vk) override;
    bool keyQueued(int vk) override;
    void clearQueuedKeys() override;
    bool keyWentDown(int vk) override;
    bool capsLockOn() override { return capsLockLight_; }

    bool peekMessage(Message& out) override;
    bool getMessage(Message& out) override;
    void postMessage(const Message& message) override;
    intptr_t dispatch(const Message& message) override;
    intptr_t defaultWindowProcedure(const Message& message) override;

    void setWindowData(Window window, void* data) override;
    void* windowData(Window window) override;
    int showCursor(bool show) override;
    void setBrightness(int level) override { brightness_.set(level); }
    int brightness() const { return brightness_.level(); }

    // A physical key went down or up. Posts the key message the system
    // would (system-key messages for Alt, F10 and anything pressed with
    // Alt held).
    void keyEvent(int vk, bool down, bool repeat = false);
    // The machine's Caps Lock light at start: the light, and the queue's
    // toggle until the first flush.
    void setCapsLockToggle(bool on);

    Window window() const { return window_; }
    int cursorCounter() const { return cursorCounter_; }

protected:
    // Backends call these around their own window creation.
    Window openWindow(WindowProcedure procedure, void* createParam);
    void closeWindow();
    // Lets the backend refill the queue (SDL pumps its events here).
    virtual void pollEvents() {}

    // What a flip shows the back buffer at.
    ShownBrightness brightness_;

private:
    void processKeyMessage(const Message& message);

    std::array<bool, 256> held_{};
    std::array<bool, 256> pressedSinceQuery_{};
    std::array<bool, 256> queuedDown_{};
    std::array<bool, 256> toggled_{};
    bool capsLockLight_ = false;
    std::array<bool, 256> wentDown_{};
    std::deque<Message> queue_;
    Window window_ = 0;
    WindowProcedure procedure_ = nullptr;
    void* windowData_ = nullptr;
    int cursorCounter_ = 0;
};

}  // namespace platform
