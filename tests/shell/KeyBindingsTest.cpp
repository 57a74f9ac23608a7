// The key bindings: the lines of the settings file's [Keys] section, what
// they do to the command word, and the keys that menus keep.

#include "shell/KeyBindings.h"

#include <filesystem>

#include "platform/Keys.h"
#include "shell/Commands.h"
#include "shell/Input.h"
#include "startup/Config.h"
#include "support/TestSupport.h"

namespace {

using zttest::WriteFile;

// ParseKeyList reads comma-separated key names. Blanks around each name are dropped and letter
// case is ignored, so " up , w ,5" gives Up, W and 5. Empty or all-blank text gives an empty list.
// A name that is no key refuses the whole value as nullopt and is put in unknown. An empty entry
// between two commas also refuses it, but leaves unknown empty.
TEST(KeyListTest, NamesCommasAndBlanks) {
    struct Case {
        const char* value;
        // nullopt stands for a refused value; any list, even an empty one, stands for an accepted
        // value.
        std::optional<std::vector<int>> keys;
        const char* unknown;
    };
    const Case cases[] = {
        {"Up,W", std::vector<int>{vk::Up, 'W'}, ""},
        {" up , w ,5", std::vector<int>{vk::Up, 'W', '5'}, ""},
        {"PageDown,MouseLeft,PadA,LeftStickUp", std::vector<int>{vk::PageDown, vk::MouseLeft, vk::PadA, vk::LeftStickUp}, ""},
        {"", std::vector<int>{}, ""},
        {"  ", std::vector<int>{}, ""},
        {"Up,Nope", std::nullopt, "Nope"},
        {"Up,,W", std::nullopt, ""},
        {"WW", std::nullopt, "WW"},
        {"\xC3\xA9", std::nullopt, "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        std::string unknown;
        EXPECT_EQ(ParseKeyList(c.value, unknown), c.keys) << c.value;
        // unknown is compared only for refused values; for accepted ones the cases expect nothing
        // of it.
        if (!c.keys) {
            EXPECT_EQ(unknown, c.unknown) << c.value;
        }
    }
}

// Every default list comes back unchanged after KeyListText writes it and ParseKeyList reads it
// again. The written form is the names joined by commas with no blanks.
TEST(KeyListTest, ListsWrittenAsTheyAreRead) {
    const KeyBindings defaults = DefaultBindings();
    for (const std::vector<int>& keys : defaults.keys) {
        std::string unknown;
        EXPECT_EQ(ParseKeyList(KeyListText(keys), unknown), keys) << KeyListText(keys);
    }
    EXPECT_EQ(KeyListText({vk::Up, 'W', vk::PadRightTrigger}), "Up,W,PadRightTrigger");
}

// WithKeyboardKey drops every keyboard key from the list and puts the given key first, keeping the
// mouse, pad and stick entries in order. For example, {Up, PadUp, LeftStickUp} with W gives {W,
// PadUp, LeftStickUp}. With {A, B} and B, both letters go and B appears once.
TEST(KeyListTest, APressedKeyTakesThePlaceOfTheKeyboardsKeys) {
    EXPECT_EQ(WithKeyboardKey({vk::Up, vk::PadUp, vk::LeftStickUp}, 'W'), (std::vector<int>{'W', vk::PadUp, vk::LeftStickUp}));
    EXPECT_EQ(WithKeyboardKey({vk::Control, vk::MouseLeft, vk::PadRightTrigger}, vk::Space),
              (std::vector<int>{vk::Space, vk::MouseLeft, vk::PadRightTrigger}));
    EXPECT_EQ(WithKeyboardKey({}, 'P'), std::vector<int>{'P'});
    EXPECT_EQ(WithKeyboardKey({'A', 'B'}, 'B'), std::vector<int>{'B'});
}

// WithAddedKey inserts the key after the last keyboard key, ahead of the mouse and pad entries. A
// list that already holds the key is left unchanged. With no keyboard key, as in {PadBack} plus
// Tab, the new key goes first.
TEST(KeyListTest, AnAddedKeyFollowsTheKeyboardsKeys) {
    struct Case {
        std::vector<int> keys;
        int added;
        std::vector<int> result;
    };
    const Case cases[] = {
        {{vk::Up, vk::PadUp, vk::LeftStickUp}, 'W', {vk::Up, 'W', vk::PadUp, vk::LeftStickUp}},
        {{vk::Control, vk::MouseLeft, vk::PadRightTrigger}, vk::Space, {vk::Control, vk::Space, vk::MouseLeft, vk::PadRightTrigger}},
        {{'A', 'B'}, 'C', {'A', 'B', 'C'}},
        {{'A', 'B'}, 'A', {'A', 'B'}},  // had it already
        {{vk::PadBack}, vk::Tab, {vk::Tab, vk::PadBack}},
        {{}, 'P', {'P'}},
    };
    for (const Case& c : cases) EXPECT_EQ(WithAddedKey(c.keys, c.added), c.result) << KeyListText(c.keys);
}

// Writes a settings file with the given [Keys] section and reads it into the global
// input.bindings. It keeps one line for each refused value.
class KeyBindingsTest : public zttest::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        settings = folder.path() / "Zt.ini";
    }
    void bind(const std::string& keysSection) {
        WriteFile(settings, "[Zt]\nInstall=12\n[Keys]\n" + keysSection);
        // Cleared on each call, so a loop that binds several times sees only the last call's
        // refusals.
        refused.clear();
        // The callback receives the command, the raw value and the unknown name. It records them
        // as "Name=value: unknown", the form the expectations below compare.
        input.bindings = ReadKeyBindings(platform::ProfileSnapshot(settings.string()), [this](Bound command, const std::string& value, const std::string& unknown) {
            refused.push_back(std::string(BoundName(command)) + "=" + value + ": " + unknown);
        });
    }
    // Takes queued messages off the machine until getMessage reports none, so presses and releases
    // are taken in before the next read.
    void processQueue() {
        platform::Message message;
        while (machine().getMessage(message)) {
        }
    }
    zttest::TempDir folder;
    std::filesystem::path settings;
    std::vector<std::string> refused;  // the lines naming a key that does not exist
};

// A line replaces the command's whole default list, so Fire keeps only Space and MouseLeft.
// Commands with no line keep the lists from DefaultBindings.
TEST_F(KeyBindingsTest, MissingLinesKeepTodaysKeysAndALineReplacesThem) {
    bind("Forward=W\nFire=Space,MouseLeft\n");
    const KeyBindings defaults = DefaultBindings();
    EXPECT_EQ(input.bindings[Bound::Forward], std::vector<int>{'W'});
    EXPECT_EQ(input.bindings[Bound::Fire], (std::vector<int>{vk::Space, vk::MouseLeft}));
    for (const Bound kept : {Bound::Back, Bound::Use, Bound::Strafe, Bound::Map, Bound::FullScreen})
        EXPECT_EQ(input.bindings[kept], defaults[kept]) << BoundName(kept);
    EXPECT_TRUE(refused.empty());
}

// A refused value leaves the default in place rather than binding the names that were valid, so
// Forward keeps its default although Up is a known key.
TEST_F(KeyBindingsTest, AnUnknownNameKeepsTheDefaultAndIsReported) {
    bind("Forward=Up,Sideways\nback=S\n");
    EXPECT_EQ(input.bindings[Bound::Forward], DefaultBindings()[Bound::Forward]);
    EXPECT_EQ(input.bindings[Bound::Back], std::vector<int>{'S'});  // names compare without letter case
    EXPECT_EQ(refused, std::vector<std::string>{"Forward=Up,Sideways: Sideways"});
}

// An empty value binds nothing, so pressing P yields a zero command word. Tab, now bound to Map,
// yields cmd::Map.
TEST_F(KeyBindingsTest, AnEmptyLineUnbindsTheCommand) {
    bind("Pause=\nMap=Tab\n");
    EXPECT_TRUE(input.bindings[Bound::Pause].empty());
    machine().press('P');
    EXPECT_EQ(ReadCommands(), 0u);
    machine().press(vk::Tab);
    EXPECT_EQ(ReadCommands(), cmd::Map);
}

// ReadCommands combines the bits of every command whose key is held. Holding the Strafe key with a
// turn key makes a sidestep: Z with A gives StrafeLeft, not TurnLeft, and the StepLeft key gives
// StrafeLeft on its own. Up and LeftShift give nothing because their commands' lines were
// replaced. Map was not rebound, so it still answers to Tab and PadBack.
TEST_F(KeyBindingsTest, BoundKeysMakeTheCommandWord) {
    bind("Forward=W\nBack=S\nTurnLeft=A\nTurnRight=D\nStrafe=Z\nStepLeft=Q\nRun=X\nUse=E\nExit=K\nPause=Y\n");
    struct Case {
        std::vector<int> keys;
        uint32_t word;
    };
    const Case cases[] = {
        {{'W'}, cmd::Forward},
        {{vk::Up}, 0},  // no longer bound
        {{'S', 'A'}, cmd::Back | cmd::TurnLeft},
        {{'Z', 'A'}, cmd::StrafeLeft},
        {{'Z', 'D'}, cmd::StrafeRight},
        {{'Q'}, cmd::StrafeLeft},
        {{'X'}, cmd::Run},
        {{vk::LeftShift}, 0},
        {{'Y'}, cmd::Pause},
        {{vk::Tab}, cmd::Map},
        {{vk::PadBack}, cmd::Map},
        {{vk::PadRightTrigger, vk::LeftStickUp}, cmd::Fire},  // Forward's line has no stick
    };
    for (const Case& c : cases) {
        for (int key : c.keys) machine().press(key);
        EXPECT_EQ(ReadCommands(), c.word) << "first key " << c.keys[0];
        // Releasing the keys, draining the queue and clearing the queued keys leaves no key down,
        // so one case's keys cannot leak into the next case's word.
        for (int key : c.keys) machine().release(key);
        processQueue();
        machine().clearQueuedKeys();
    }
}

// Return and Escape give Use and Exit to menus even though Use and Exit were rebound, but they
// give nothing to the game's command word. The bound K also gives Exit there. A tapped key still
// counts for ReadMenuCommands after the queue is drained, until clearQueuedKeys.
TEST_F(KeyBindingsTest, MenusAndPromptsKeepEnterAndEscape) {
    bind("Use=E\nExit=K\n");
    machine().tap(vk::Return);
    processQueue();
    EXPECT_EQ(ReadCommands(), 0u);
    EXPECT_EQ(ReadMenuCommands(), cmd::Use);
    machine().clearQueuedKeys();
    machine().tap(vk::Escape);
    processQueue();
    EXPECT_EQ(ReadCommands(), 0u);
    EXPECT_EQ(ReadMenuCommands(), cmd::Exit);
    machine().clearQueuedKeys();
    machine().tap('K');
    processQueue();
    EXPECT_EQ(ReadMenuCommands(), cmd::Exit);
}

// What a prompt and the help read for a key: Enter, Escape and the arrows
// give only what they give there, whatever they are bound to.
TEST_F(KeyBindingsTest, NoBindingChangesWhatEnterEscapeAndTheArrowsGiveAPrompt) {
    struct Case {
        const char* keys;  // the [Keys] lines
        int key;
        uint32_t word;
    };
    // In menus, Return, Escape and the arrows give a fixed word whatever they are bound to. Down
    // gives Back even with Fire=Down. Up still gives Forward after Forward=W, and W now gives
    // Forward as well.
    const Case cases[] = {
        {"Forward=Return\n", vk::Return, cmd::Use},
        {"Exit=Return\nPause=Return\n", vk::Return, cmd::Use},
        {"Use=Escape\nFire=Escape\n", vk::Escape, cmd::Exit},
        {"Fire=Down\n", vk::Down, cmd::Back},
        {"Run=Up\nLookUp=Up\n", vk::Up, cmd::Forward},
        {"Use=Right\n", vk::Right, cmd::TurnRight},
        {"Forward=W\n", vk::Up, cmd::Forward},
        {"Forward=W\n", 'W', cmd::Forward},
        {"Use=Space\n", vk::Space, cmd::Use},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " key " + std::to_string(c.key));
        // Each case binds afresh, so lines missing from one case fall back to the defaults instead
        // of keeping the previous case's keys.
        bind(c.keys);
        machine().press(c.key);
        processQueue();
        EXPECT_EQ(ReadMenuCommands(), c.word);
        machine().release(c.key);
        processQueue();
        machine().clearQueuedKeys();
    }
}

// WithoutMouseButtons strips the mouse entries from each list and keeps the rest in order. Forward
// comes back equal to its default.
TEST_F(KeyBindingsTest, TheMouseOffTakesItsButtonsAway) {
    const KeyBindings without = WithoutMouseButtons(DefaultBindings());
    EXPECT_EQ(without[Bound::Fire], (std::vector<int>{vk::Control, vk::PadRightTrigger}));
    EXPECT_EQ(without[Bound::Use], (std::vector<int>{vk::Return, vk::PadLeftTrigger, vk::PadA}));
    EXPECT_EQ(without[Bound::Forward], DefaultBindings()[Bound::Forward]);
}

}  // namespace
