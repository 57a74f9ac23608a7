// The fixed keys the game reads itself, and the notes about bindings that
// give a command one of them or give one key to two commands.

#include "shell/KeyNotes.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "shell/FixedKeys.h"

namespace {

// FixedKeyUse gives a short use text for a key the game reads itself and nullptr for any other
// key. FixedKeyNote gives "" for a free key and "<name> is a fixed key (<use>)" for a fixed one.
TEST(FixedKeysTest, TheKeysTheGameReadsItself) {
    struct Case {
        int key;
        const char* use;  // nullptr: a command may have it
    };
    const Case cases[] = {
        {'0', "weapons"},       {'5', "weapons"},          {'9', "weapons"},       {'D', "frame rate"},
        {'R', "back to the title"}, {'G', "cheats"},       {vk::F1, "kept for help"}, {vk::F11, "brightness"},
        {vk::F12, "quit"},      {vk::PrintScreen, "screenshot"}, {vk::Backspace, "status display"},
        {vk::CapsLock, "run lock"}, {vk::Add, "view size"}, {vk::Subtract, "view size"}, {vk::Equals, "view size"},
        {vk::Minus, "view size"},
        {'W', nullptr},         {'A', nullptr},            {'P', nullptr},         {vk::F10, nullptr},  // full screen: bound
        {vk::F2, nullptr},      {vk::Return, nullptr},     {vk::Escape, nullptr},  {vk::Space, nullptr},
        {vk::MouseLeft, nullptr}, {vk::PadA, nullptr},     {'/', nullptr},         {':', nullptr},
    };
    for (const Case& c : cases) {
        const char* use = FixedKeyUse(c.key);
        // A free key must have both a null use and an empty note. Fixed keys are checked here by
        // their use only; the two lines after the loop check the note's form.
        if (c.use == nullptr) {
            EXPECT_EQ(use, nullptr) << c.key;
            EXPECT_EQ(FixedKeyNote(c.key), "") << c.key;
        } else {
            EXPECT_STREQ(use, c.use) << c.key;
        }
    }
    EXPECT_EQ(FixedKeyNote('D'), "D is a fixed key (frame rate)");
    EXPECT_EQ(FixedKeyNote(vk::PrintScreen), "PrintScreen is a fixed key (screenshot)");
}

// DefaultBindings neither give a command a fixed key nor give one key to two commands.
TEST(KeyNotesTest, TodaysKeysNeedNoNote) { EXPECT_TRUE(KeyNotes(DefaultBindings()).empty()); }

// KeyNotes gives one note for each command holding a fixed key, "Command: key is a fixed key
// (use)". It also gives one note for each pair of commands sharing a key, naming both in the order
// of Bound. Three commands on E make three pair notes, and a key listed twice in one line counts
// once. In the R case the notes run command by command: Pause's fixed-key note, then the pair it
// starts, then Exit's fixed-key note.
TEST(KeyNotesTest, FixedKeysAndKeysBoundTwice) {
    struct Case {
        std::vector<std::pair<Bound, std::vector<int>>> lines;  // taking the place of today's keys
        std::vector<KeyNote> notes;
    };
    const Case cases[] = {
        {{{Bound::Forward, {'W'}}, {Bound::Back, {'S'}}}, {}},
        {{{Bound::Fire, {'1', vk::Control}}}, {{{Bound::Fire}, "Fire: 1 is a fixed key (weapons)"}}},
        {{{Bound::StepRight, {'D'}}}, {{{Bound::StepRight}, "StepRight: D is a fixed key (frame rate)"}}},
        {{{Bound::Fire, {vk::Up}}}, {{{Bound::Forward, Bound::Fire}, "Up is bound to both Forward and Fire"}}},
        {{{Bound::Use, {vk::MouseLeft}}}, {{{Bound::Fire, Bound::Use}, "MouseLeft is bound to both Fire and Use"}}},
        {{{Bound::Fire, {'W', 'W'}}}, {}},  // twice in one line: one command still
        {{{Bound::Forward, {'W', 'W'}}, {Bound::Map, {'W'}}}, {{{Bound::Forward, Bound::Map}, "W is bound to both Forward and Map"}}},
        {{{Bound::Forward, {'E'}}, {Bound::Back, {'E'}}, {Bound::Use, {'E'}}},
         {{{Bound::Forward, Bound::Back}, "E is bound to both Forward and Back"},
          {{Bound::Forward, Bound::Use}, "E is bound to both Forward and Use"},
          {{Bound::Back, Bound::Use}, "E is bound to both Back and Use"}}},
        {{{Bound::Pause, {'R'}}, {Bound::Exit, {'R'}}},
         {{{Bound::Pause}, "Pause: R is a fixed key (back to the title)"},
          {{Bound::Pause, Bound::Exit}, "R is bound to both Pause and Exit"},
          {{Bound::Exit}, "Exit: R is a fixed key (back to the title)"}}},
        {{{Bound::FullScreen, {}}, {Bound::Fire, {vk::F10}}}, {}},  // F10 left free is anybody's
        {{{Bound::Fire, {vk::F10}}}, {{{Bound::Fire, Bound::FullScreen}, "F10 is bound to both Fire and FullScreen"}}},
    };
    for (const Case& c : cases) {
        KeyBindings bindings = DefaultBindings();
        for (const auto& [command, keys] : c.lines) bindings[command] = keys;
        // The failure message names the keys of the first replaced list.
        EXPECT_EQ(KeyNotes(bindings), c.notes) << KeyListText(c.lines.front().second);
    }
}

// Noted reports whether a command is named in any note. Up on Fire marks both Forward, whose
// default holds Up, and Fire. D on Pause marks Pause. Every other command stays unmarked.
TEST(KeyNotesTest, TheRowsANoteIsAbout) {
    KeyBindings bindings = DefaultBindings();
    bindings[Bound::Fire] = {vk::Up};
    bindings[Bound::Pause] = {'D'};
    const std::vector<KeyNote> notes = KeyNotes(bindings);
    for (int32_t i = 0; i < BoundCount; ++i) {
        const Bound command = static_cast<Bound>(i);
        const bool noted = command == Bound::Forward || command == Bound::Fire || command == Bound::Pause;
        EXPECT_EQ(Noted(notes, command), noted) << BoundName(command);
    }
}

}  // namespace
