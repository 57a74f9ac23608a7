/*
 * Tests the headless machine's keyboard state. keyHeld reports a held key on every query, and
 * reports a tap once even after its release. keyQueued is a toggle that flips only when a press
 * message is taken from the queue, so drain must run before it changes. Auto-repeat never flips
 * it. clearQueuedKeys resets the toggles but not the caps lock light. Alt combinations and F10
 * come through as system key messages.
 */
#include "platform/Keys.h"
#include "support/TestSupport.h"

namespace {

using platform::Message;

class KeyboardTest : public zttest::HeadlessTest {
protected:
    // Processes every waiting message, as a message loop would.
    std::vector<Message> drain() {
        // getMessage returns false once the queue is empty. Taking each message is what updates
        // the queued toggles.
        std::vector<Message> seen;
        Message message;
        while (machine().getMessage(message)) seen.push_back(message);
        return seen;
    }
};

TEST_F(KeyboardTest, HeldAnswersATapOnceAfterTheKeyIsUp) {
    machine().tap('A');
    EXPECT_TRUE(machine().keyHeld('A'));   // pressed since the last query
    EXPECT_FALSE(machine().keyHeld('A'));  // ... and only once
    machine().press('A');
    EXPECT_TRUE(machine().keyHeld('A'));
    EXPECT_TRUE(machine().keyHeld('A'));   // held down
    // Codes out of range, here -1 and 300, answer false.
    EXPECT_FALSE(machine().keyHeld(-1));
    EXPECT_FALSE(machine().keyHeld(300));
}

TEST_F(KeyboardTest, LeftAndRightModifiersCountAsTheGenericKey) {
    machine().press(vk::RightControl);
    EXPECT_TRUE(machine().keyHeld(vk::Control));
    machine().release(vk::RightControl);
    // After the release, this query takes the pending "pressed since last query" answer, so the
    // next query sees the key up.
    machine().keyHeld(vk::Control);
    EXPECT_FALSE(machine().keyHeld(vk::Control));
}

TEST_F(KeyboardTest, QueuedStateTogglesOnEveryProcessedPress) {
    machine().tap(vk::Return);
    EXPECT_FALSE(machine().keyQueued(vk::Return));  // not processed yet
    drain();
    EXPECT_TRUE(machine().keyQueued(vk::Return));   // toggled on
    machine().tap(vk::Return);
    drain();
    EXPECT_FALSE(machine().keyQueued(vk::Return));  // toggled off
    // A press that is never released still flips the toggle once it is drained.
    machine().press(vk::Return);
    drain();
    EXPECT_TRUE(machine().keyQueued(vk::Return));
    machine().clearQueuedKeys();
    EXPECT_FALSE(machine().keyQueued(vk::Return));
}

TEST_F(KeyboardTest, AutoRepeatDoesNotFlipTheToggle) {
    // The third argument marks an auto-repeat. Only the first down flips, so the toggle ends on.
    machine().keyEvent(vk::Escape, true);
    machine().keyEvent(vk::Escape, true, true);
    machine().keyEvent(vk::Escape, true, true);
    machine().keyEvent(vk::Escape, false);
    drain();
    EXPECT_TRUE(machine().keyQueued(vk::Escape));
}

TEST_F(KeyboardTest, CapsLockStartsWithTheMachinesLight) {
    // The toggle is seeded from the machine's light. A single tap then turns both the toggle and
    // the light off.
    machine().setCapsLockToggle(true);
    EXPECT_TRUE(machine().keyQueued(vk::CapsLock));
    machine().tap(vk::CapsLock);
    drain();
    EXPECT_FALSE(machine().keyQueued(vk::CapsLock));
    EXPECT_FALSE(machine().capsLockOn());
}

// The light is the keyboard's: a flush of the queued keys leaves it, and a
// key held down (repeating) flips it once.
TEST_F(KeyboardTest, TheCapsLockLightOutlivesAFlushAndFlipsOncePerPress) {
    machine().tap(vk::CapsLock);
    drain();
    machine().clearQueuedKeys();
    EXPECT_FALSE(machine().keyQueued(vk::CapsLock));
    EXPECT_TRUE(machine().capsLockOn());
    // The light is still on after the flush. One press with two repeats flips it off once.
    machine().keyEvent(vk::CapsLock, true);
    machine().keyEvent(vk::CapsLock, true, true);
    machine().keyEvent(vk::CapsLock, true, true);
    machine().keyEvent(vk::CapsLock, false);
    drain();
    EXPECT_FALSE(machine().capsLockOn());
}

TEST_F(KeyboardTest, AltAndF10AreSystemKeys) {
    machine().press(vk::LeftAlt);
    machine().tap(vk::Space);
    machine().release(vk::LeftAlt);
    machine().tap(vk::F10);
    machine().tap('A');
    std::vector<uint32_t> ids;
    std::vector<uintptr_t> keys;
    for (const Message& m : drain()) {
        ids.push_back(m.id);
        keys.push_back(m.wParam);
    }
    using namespace platform;
    // Space pressed while Alt is held, Alt's own up and F10 are all system messages. Only the
    // plain A comes through as key messages.
    EXPECT_EQ(ids, (std::vector<uint32_t>{MsgSysKeyDown, MsgSysKeyDown, MsgSysKeyUp, MsgSysKeyUp, MsgSysKeyDown,
                                          MsgSysKeyUp, MsgKeyDown, MsgKeyUp}));
    // Left Alt is reported as the generic Alt code.
    EXPECT_EQ(keys[0], static_cast<uintptr_t>(vk::Alt));
}

}  // namespace
