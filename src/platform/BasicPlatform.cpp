/*
 * Keeps keyboard state in two ways. Held and pressed-since-asked follow the backend's key events
 * as they arrive. Queued-down and toggle follow the key messages as the game takes them off the
 * queue with getMessage. keyEvent updates the live state and posts a message, getMessage pops the
 * message and updates the queued state, and peekMessage only looks. The one window has number 1
 * while open, and dispatch hands messages only to it.
 */
#include "platform/BasicPlatform.h"

#include <utility>

#include "platform/Keys.h"

namespace platform {
namespace {

// Keeps every index inside the 256-entry arrays.
bool InRange(int vk) { return vk >= 0 && vk < 256; }

// Bit 30 of a key message's lParam: the key was already down (auto-repeat).
constexpr intptr_t RepeatBit = intptr_t{1} << 30;

}  // namespace

bool BasicPlatform::keyHeld(int vk) {
    if (!InRange(vk)) return false;
    // A press released before this query still counts once, because the latch is cleared only
    // here.
    bool answer = held_[vk] || pressedSinceQuery_[vk];
    pressedSinceQuery_[vk] = false;
    return answer;
}

bool BasicPlatform::keyQueued(int vk) {
    if (!InRange(vk)) return false;
    // True while the key is down as far as taken messages show, or while its toggle is on.
    return queuedDown_[vk] || toggled_[vk];
}

void BasicPlatform::clearQueuedKeys() {
    queuedDown_.fill(false);
    toggled_.fill(false);
    wentDown_.fill(false);
}

// Reports each fresh press once; auto-repeat never sets the flag.
bool BasicPlatform::keyWentDown(int vk) { return InRange(vk) && std::exchange(wentDown_[vk], false); }

void BasicPlatform::setCapsLockToggle(bool on) {
    toggled_[vk::CapsLock] = on;
    capsLockLight_ = on;
}

void BasicPlatform::keyEvent(int vk, bool down, bool repeat) {
    if (!InRange(vk)) return;
    int generic = vk::GenericModifier(vk);
    // The light flips on a fresh press only, not on repeats or a second down without an up.
    if (vk == vk::CapsLock && down && !repeat && !held_[vk]) capsLockLight_ = !capsLockLight_;
    held_[vk] = down;
    if (down) pressedSinceQuery_[vk] = true;
    if (down && !repeat) wentDown_[vk] = true;
    // A left or right modifier also drives its generic slot; for example, LeftShift updates both
    // its own entry and the Shift entry.
    if (generic != 0) {
        held_[generic] = down;
        if (down) pressedSinceQuery_[generic] = true;
    }
    // Messages carry the generic key, so LeftShift is reported as Shift.
    int reported = generic != 0 ? generic : vk;
    // Checked after held_ is updated; X pressed while LeftAlt is down becomes a system key
    // message.
    bool system = held_[vk::Alt] || reported == vk::Alt || reported == vk::F10;
    Message message;
    message.window = window_;
    message.id = down ? (system ? MsgSysKeyDown : MsgKeyDown) : (system ? MsgSysKeyUp : MsgKeyUp);
    message.wParam = static_cast<uintptr_t>(reported);
    message.lParam = repeat ? RepeatBit : 0;
    queue_.push_back(message);
}

void BasicPlatform::processKeyMessage(const Message& message) {
    int vk = static_cast<int>(message.wParam);
    if (!InRange(vk)) return;
    bool down = message.id == MsgKeyDown || message.id == MsgSysKeyDown;
    bool up = message.id == MsgKeyUp || message.id == MsgSysKeyUp;
    if (down) {
        // The toggle flips on each fresh down and ignores repeats and a down already counted.
        if (!queuedDown_[vk] && (message.lParam & RepeatBit) == 0) toggled_[vk] = !toggled_[vk];
        queuedDown_[vk] = true;
    } else if (up) {
        queuedDown_[vk] = false;
    }
}

bool BasicPlatform::peekMessage(Message& out) {
    // Polling only when the queue is empty lets queued messages be consumed before new events come
    // in.
    if (queue_.empty()) pollEvents();
    if (queue_.empty()) return false;
    out = queue_.front();
    return true;
}

bool BasicPlatform::getMessage(Message& out) {
    if (queue_.empty()) pollEvents();
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    // Queued key state changes only for messages the game actually takes.
    processKeyMessage(out);
    return true;
}

void BasicPlatform::postMessage(const Message& message) { queue_.push_back(message); }

intptr_t BasicPlatform::dispatch(const Message& message) {
    // Messages for no window or an old window go nowhere and return 0.
    if (message.window == 0 || message.window != window_ || procedure_ == nullptr) return 0;
    return procedure_(message);
}

intptr_t BasicPlatform::defaultWindowProcedure(const Message& message) {
    // Closing the window from outside (window manager, session end) destroys
    // it, as the system always did for a window that ignores the request.
    if (message.id == MsgClose && message.window == window_ && window_ != 0) destroyWindow(window_);
    return 0;
}

void BasicPlatform::setWindowData(Window window, void* data) {
    if (window == window_ && window_ != 0) windowData_ = data;
}

void* BasicPlatform::windowData(Window window) {
    return (window == window_ && window_ != 0) ? windowData_ : nullptr;
}

int BasicPlatform::showCursor(bool show) {
    // Nested calls pair up; two hides starting at 0 give -2.
    cursorCounter_ += show ? 1 : -1;
    return cursorCounter_;
}

Window BasicPlatform::openWindow(WindowProcedure procedure, void* createParam) {
    window_ = 1;
    procedure_ = procedure;
    windowData_ = nullptr;
    // The create message reaches the procedure directly, with createParam in lParam, before
    // anything is queued.
    Message create{window_, MsgCreate, 0, reinterpret_cast<intptr_t>(createParam)};
    procedure_(create);
    queue_.push_back(Message{window_, MsgSetFocus, 0, 0});
    return window_;
}

void BasicPlatform::closeWindow() {
    if (window_ == 0) return;
    Message destroy{window_, MsgDestroy, 0, 0};
    // The procedure hears of the destruction while the window number still holds.
    if (procedure_ != nullptr) procedure_(destroy);
    window_ = 0;
    procedure_ = nullptr;
    windowData_ = nullptr;
}

}  // namespace platform
