// The status display (counters, message line, frame rate) and the centred
// prompts that stop the game until a key answers them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "game/StatusDisplay.h"
#include "startup/Config.h"
#include "graphics/Bitmap.h"
#include "graphics/GraphicsState.h"
#include "graphics/Text.h"
#include "objects/ObjectsState.h"
#include "objects/StatusReport.h"
#include "platform/Keys.h"
#include "resources/Sprite.h"
#include "shell/Input.h"

namespace zttest {
namespace {

// ---------------------------------------------------------------- prompts

class Prompts : public ScreenTest {
protected:
    // The shared status is reset before the base class removes the idle hook and drops the screen
    // and library, so no prompt state carries into the next test.
    void TearDown() override {
        status.reset();
        ScreenTest::TearDown();
    }

    // Every key up and nothing left queued, for the next case.
    void LetGo() {
        // Drains the key messages left by the last release, empties the input, and resets the
        // status so the next case starts with no prompt showing or waiting.
        Deliver();
        FlushInput();
        status.reset();
    }
};

// Enter answers 1; Ctrl, Escape or a digit answers 2. Any second key that is not Ctrl under a
// digit makes the press answer nothing.
TEST_F(Prompts, EnterCtrlEscapeOrADigitAloneAnswer) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int32_t answer;  // 1 Enter, 2 the others, 0 none
    };
    // Ctrl with a digit still answers 2, but Enter with Escape answers 0: two answer keys held
    // together, or an answer key with Up, count as no answer.
    const Case cases[] = {
        {"nothing", {}, 0},
        {"Enter", {vk::Return}, 1},
        {"Ctrl", {vk::Control}, 2},
        {"Escape", {vk::Escape}, 2},
        {"a digit", {'3'}, 2},
        {"the digit 0", {'0'}, 2},
        {"a digit with Ctrl", {vk::Control, '7'}, 2},
        {"Ctrl with Up", {vk::Control, vk::Up}, 0},
        {"Enter with Up", {vk::Return, vk::Up}, 0},
        {"Enter with Escape", {vk::Return, vk::Escape}, 0},
        {"Up", {vk::Up}, 0},
        {"P", {'P'}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case shows a fresh prompt; its first poll returns 0 and draws it once, which
        // promptDrawn records.
        ShowPrompt("PAUSE");
        EXPECT_EQ(PollPrompt(), 0);
        EXPECT_EQ(status.promptDrawn, 1);
        // The keys go down, and are let go of when the poll first waits for them to be up, so the
        // poll sees one whole press.
        EXPECT_EQ(WhilePressed(c.keys, PollPrompt), c.answer);
        // Without an answer the prompt keeps waiting; with one it is marked answered and no longer
        // drawn, and only the following poll returns it to PromptNone.
        if (c.answer == 0) {
            EXPECT_EQ(status.promptState, PromptWaiting);
        } else {
            EXPECT_EQ(status.promptState, PromptAnswered);
            EXPECT_EQ(status.promptDrawn, 0);
            EXPECT_EQ(PollPrompt(), 0) << "the poll after the answer only takes the prompt down";
            EXPECT_EQ(status.promptState, PromptNone);
            EXPECT_EQ(PollPrompt(), 0);
        }
        LetGo();
    }
}

// A key already held when the prompt appears is not taken as its answer; only a press made after
// the prompt is up answers it.
TEST_F(Prompts, TheKeyThatRaisedThePromptDoesNotAnswerIt) {
    struct Case {
        const char* name;
        int key;
        int32_t answer;  // when pressed again
    };
    const Case cases[] = {
        {"Escape", vk::Escape, 2},
        {"Ctrl", vk::Control, 2},
        {"Enter", vk::Return, 1},
        {"a digit", '4', 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The press comes before ShowPrompt, and its release is armed for the first wait, so the
        // key is down as the prompt rises.
        Press({c.key});
        ReleaseWhenWaited({c.key});
        ShowPrompt("EXIT?");
        EXPECT_EQ(PollPrompt(), 0) << "the press that raised it";
        EXPECT_EQ(status.promptState, PromptWaiting);
        EXPECT_EQ(WhilePressed({c.key}, PollPrompt), c.answer) << "a new press answers";
        LetGo();
    }
}

// ------------------------------------------------------- status display

// The status as the original game draws it (Hud=0); what Hud=1 adds is
// played in StatusHudPlayTest.
class StatusDisplay : public ScreenTest {
protected:
    // OpenLibrary must follow OpenScreen, which drops any library. The 640 x 480 screen gives
    // FONT1 text and a bottom counter band.
    void SetUp() override {
        ScreenTest::SetUp();
        config.hud = false;
        OpenScreen(640, 480);
        OpenLibrary();
    }
    void TearDown() override {
        status.reset();
        ScreenTest::TearDown();
    }

    // The line height of FONT1 on the screen bitmap, used to place the counter band and message
    // line.
    int LineHeight() const { return screenBitmap->lineHeight; }
    // What a draw on a cleared screen shows.
    struct Shown {
        bool health, ammunition, message;
    };
    // Draw clears the screen and draws one status frame. The counters are the bottom two lines,
    // with health on the left half and ammunition on the right. The message is the top two lines.
    // With a line height of 16, the counters would start at y = 448.
    Shown Draw(TStatusDisplay& display) {
        DisplayClear(0);
        display.drawStatus(32);
        const int counters = 480 - 2 * LineHeight();
        return {Lit(0, counters, 320, 480) > 0, Lit(320, counters, 640, 480) > 0,
                Lit(0, 0, 640, 2 * LineHeight()) > 0};
    }
    // Draws until the message line is blank; the frames it showed.
    int FramesShown(TStatusDisplay& display) {
        // The cap of 200 ends the loop even if the message line never goes blank.
        int frames = 0;
        while (frames < 200 && Draw(display).message) ++frames;
        return frames;
    }
};

// Each setter must raise exactly the listed redraw flags and store its value. Keys 0, weapon slot
// 0 and slot -1 raise none, and slot -1 is stored as 0.
TEST_F(StatusDisplay, ASetterMarksWhatItChanged) {
    struct Case {
        const char* name;
        std::function<void(TStatusDisplay&)> set;
        uint16_t flags;
        // A null member pointer means the setter records no value; only the frame rate case uses
        // it.
        int16_t TStatusDisplay::*field;  // the value it records, if any
        int16_t value;
    };
    const Case cases[] = {
        {"health", [](TStatusDisplay& d) { d.setHealth(80); }, 0x6, &TStatusDisplay::health, 80},
        {"ammunition", [](TStatusDisplay& d) { d.setAmmunition(12); }, 0xA, &TStatusDisplay::ammunition, 12},
        {"maximum health", [](TStatusDisplay& d) { d.setMaximumHealth(150); }, 0x6, &TStatusDisplay::maximumHealth, 150},
        {"maximum reserve", [](TStatusDisplay& d) { d.setMaximumReserve(50); }, 0xA, &TStatusDisplay::maximumReserve,
         50},
        {"keys", [](TStatusDisplay& d) { d.setKeys(3); }, 0x12, &TStatusDisplay::keys, 3},
        {"no keys", [](TStatusDisplay& d) { d.setKeys(0); }, 0, &TStatusDisplay::keys, 0},
        {"treasure", [](TStatusDisplay& d) { d.setTreasure(0); }, 0x402, &TStatusDisplay::treasure, 0},
        {"weapon slot", [](TStatusDisplay& d) { d.setWeaponSlot(2); }, 0x202, &TStatusDisplay::weaponSlot, 2},
        {"weapon slot 0", [](TStatusDisplay& d) { d.setWeaponSlot(0); }, 0, &TStatusDisplay::weaponSlot, 0},
        {"weapon slot -1", [](TStatusDisplay& d) { d.setWeaponSlot(-1); }, 0, &TStatusDisplay::weaponSlot, 0},
        {"frame rate", [](TStatusDisplay& d) { d.showFrameRate(); }, 0x122, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStatusDisplay display;
        // The flags a new display starts with are cleared, so only the bits the setter adds are
        // compared.
        display.redrawFlags = 0;
        c.set(display);
        EXPECT_EQ(display.redrawFlags, c.flags);
        if (c.field != nullptr) {
            EXPECT_EQ(display.*c.field, c.value);
        }
    }
}

// hurtFlag is set 1 when the health goes down, including 1 to 0 and 0 to -5, and 0 when it rises
// or stays.
TEST_F(StatusDisplay, TheHurtFlagSaysWhetherTheHealthWentDown) {
    struct Case {
        int16_t before, after;
        int32_t hurt;
    };
    for (const Case c : {Case{100, 80, 1}, Case{80, 100, 0}, Case{80, 80, 0}, Case{1, 0, 1}, Case{0, -5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.before << " to " << c.after);
        TStatusDisplay display;
        display.health = c.before;
        // The flag starts as the opposite of the expected result, so a setter that leaves it alone
        // fails. For 100 to 80 it starts at 0 and must become 1.
        display.hurtFlag = 1 - c.hurt;
        display.setHealth(c.after);
        EXPECT_EQ(display.hurtFlag, c.hurt);
    }
}

TEST_F(StatusDisplay, WhileItLivesItIsCurrentAndTheObjectsReportToIt) {
    // Reporting while no display exists must do nothing.
    Report(&StatusReport::setHealth, 5);  // no display: nothing to report to
    {
        // Constructing a display makes it current and the objects' report target. Leaving the
        // block destroys it and clears both back to null.
        TStatusDisplay display;
        EXPECT_EQ(status.current, &display);
        EXPECT_EQ(objects.statusReport, &display);
        Report(&StatusReport::setKeys, 3);
        Report(&StatusReport::setMessage, "Door opened");
        EXPECT_EQ(display.keys, 3);
        EXPECT_STREQ(display.messageText, "Door opened");
    }
    EXPECT_EQ(status.current, nullptr);
    EXPECT_EQ(objects.statusReport, nullptr);
}

// Destroying an older display must not clear the pointers that a newer display has taken over.
TEST_F(StatusDisplay, AnOlderDisplayGoingLeavesTheNewerOneCurrent) {
    auto older = std::make_unique<TStatusDisplay>();
    TStatusDisplay newer;
    older.reset();
    EXPECT_EQ(status.current, &newer);
    EXPECT_EQ(objects.statusReport, &newer);
}

// The frame rate takes both counters off for one frame while the message line shows. The next
// frame draws the counters again, and the message line stays as it was.
TEST_F(StatusDisplay, TheFrameRateTakesTheCountersOffForItsFrame) {
    struct Case {
        const char* name;
        std::function<void(TStatusDisplay&)> before;
        Shown first;
    };
    const Case cases[] = {
        {"a new display", [](TStatusDisplay&) {}, {true, true, false}},
        {"a message", [](TStatusDisplay& d) { d.setMessage("Door opened"); }, {true, true, true}},
        {"the frame rate", [](TStatusDisplay& d) { d.showFrameRate(); }, {false, false, true}},
        {"the frame rate over a message",
         [](TStatusDisplay& d) {
             d.setMessage("Door opened");
             d.showFrameRate();
         },
         {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStatusDisplay display;
        c.before(display);
        const Shown first = Draw(display);
        EXPECT_EQ(first.health, c.first.health);
        EXPECT_EQ(first.ammunition, c.first.ammunition);
        EXPECT_EQ(first.message, c.first.message);
        const Shown next = Draw(display);
        EXPECT_TRUE(next.health && next.ammunition) << "the next frame draws the counters again";
        EXPECT_EQ(next.message, c.first.message);
    }
}

// setMessage leaves the timer at -1. After frame f the timer is max(96 - f, -1): frame 95 leaves 1
// and still shows the text, frame 96 leaves 0 and is blank, and frame 97 leaves -1.
TEST_F(StatusDisplay, AMessageShows95DrawnFramesThenTwoBlankOnes) {
    TStatusDisplay display;
    Draw(display);
    display.setMessage("Door opened");
    EXPECT_EQ(display.messageTimer, -1);
    for (int frame = 1; frame <= 100; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(Draw(display).message, frame <= 95);
        EXPECT_EQ(display.messageTimer, std::max(96 - frame, -1));
    }
}

TEST_F(StatusDisplay, ANewMessageRestartsTheCount) {
    // At 96 and 120 frames the first message has already gone, so a new one must start a full
    // count whether or not the old one still shows.
    for (int drawn : {0, 1, 50, 95, 96, 120}) {
        SCOPED_TRACE(testing::Message() << "after " << drawn << " frames");
        TStatusDisplay display;
        display.setMessage("Door opened");
        for (int frame = 0; frame < drawn; ++frame) Draw(display);
        display.setMessage("Need a blue key");
        EXPECT_EQ(FramesShown(display), 95);
        // After the 95 shown frames, the first blank draw leaves the timer at 0 and the one after
        // leaves it at -1.
        EXPECT_EQ(display.messageTimer, 0) << "the first blank frame";
        EXPECT_FALSE(Draw(display).message);
        EXPECT_EQ(display.messageTimer, -1);
    }
}

TEST_F(StatusDisplay, ALongMessageIsCutToTheField) {
    // Text longer than StatusMessageSize - 1 characters is cut to that many. The position and line
    // height stay put, and an empty message leaves the line blank.
    for (size_t length : {0, 1, 40, 41, 42, 60, 200}) {
        SCOPED_TRACE(length);
        TStatusDisplay display;
        const int16_t lineHeight = display.lineHeight;
        std::string text;
        // The letters cycle through a to z, so the substring check catches a cut at the wrong
        // place.
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('a' + i % 26);
        display.setMessage(text.c_str());
        const size_t kept = std::min<size_t>(length, StatusMessageSize - 1);
        EXPECT_EQ(std::string(display.messageText), text.substr(0, kept));
        EXPECT_EQ(display.messageX, 0);
        EXPECT_EQ(display.lineHeight, lineHeight);
        EXPECT_EQ(Draw(display).message, kept > 0);
    }
}

// The prompt is centred at ((640 - width) / 2, (480 - height) / 2); a text 100 pixels wide starts
// at x = 270. Each "\n" adds one line height.
TEST_F(StatusDisplay, APromptIsDrawnOnceInTheMiddleAndItsAnswerClearsTheMessageLine) {
    struct Case {
        const char* text;
        int lines;
    };
    for (const Case c : {Case{"PAUSE", 1}, Case{"Time 0 min\nKills 0/0$", 2}}) {
        SCOPED_TRACE(c.text);
        TStatusDisplay display;
        // The message sprite's flags are recorded to check that showing the prompt leaves them as
        // they were.
        const uint16_t flags = display.messageSprite->flags;
        ShowPrompt(c.text);
        DisplayClear(0);
        EXPECT_EQ(PollPrompt(), 0);
        const TextSize size = measureText(c.text);
        ASSERT_EQ(size.height, c.lines * LineHeight());
        const int x = (640 - size.width) / 2, y = (480 - size.height) / 2;
        for (int line = 0; line < c.lines; ++line)
            EXPECT_GT(Lit(x, y + line * LineHeight(), x + size.width + 1, y + (line + 1) * LineHeight()), 0) << line;
        // The measured box is widened by one pixel each way, and every lit pixel must fall inside
        // it.
        EXPECT_EQ(Lit(0, 0, 640, 480), Lit(x, y, x + size.width + 1, y + size.height + 1)) << "all inside the box";
        EXPECT_EQ(display.messageSprite->flags, flags);

        // The screen is cleared before the second poll, which must draw nothing because the prompt
        // is drawn only once.
        DisplayClear(0);
        EXPECT_EQ(PollPrompt(), 0);
        EXPECT_EQ(Lit(0, 0, 640, 480), 0) << "drawn once only";

        // A message set before the answer is replaced by two spaces. One set after the answer is
        // cleared again by the poll that takes the prompt down.
        display.setMessage("Door opened");
        EXPECT_EQ(WhilePressed({vk::Return}, PollPrompt), 1);
        EXPECT_STREQ(display.messageText, "  ");
        display.setMessage("Door opened");
        EXPECT_EQ(PollPrompt(), 0);
        EXPECT_STREQ(display.messageText, "  ") << "the next poll clears the message line";
        EXPECT_EQ(status.promptState, PromptNone);
        // Empties the input so the next case's prompt starts with no press queued.
        FlushInput();
    }
}

}  // namespace
}  // namespace zttest
