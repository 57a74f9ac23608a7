// The level's sounds by name: later requests duplicate the first sound,
// up to 512 names, and nothing is remembered once the registry is emptied.

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioState.h"
#include "audio/Sound.h"
#include "audio/SoundRegistry.h"
#include "audio/SoundSystem.h"

namespace zttest {
namespace {

using Lines = std::vector<std::string>;

class SoundRegistryTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // DOOR holds 40 bytes and STEP 20, so the last number of each "create" line in the log
        // tells which wave was loaded.
        const std::vector<LibraryItem> waves{{"DOOR", PlainWave(40)}, {"STEP", PlainWave(20)}};
        library = std::make_unique<WaveLibrary>(waves);
        system.start();
        // Emptying the log after start drops the device's "open" line, so each test's expected log
        // begins at its own first request.
        machine().audio.log.clear();
    }
    Lines& log() { return machine().audio.log; }
    // Fills the registry with 512 other names.
    void fill(const Sound& other) {
        // Each name comes from a temporary string, so finding "OTHER511" later in the test shows
        // the registry keeps its own copy of every name. Indices 0 to 511 fill every slot.
        for (int i = 0; i < SoundRegistrySize; ++i) audio.registry.add(("OTHER" + std::to_string(i)).c_str(), &other);
    }

    std::unique_ptr<WaveLibrary> library;
    SoundSystem system;
};

TEST_F(SoundRegistryTest, LaterRequestsDuplicateTheFirstSoundOfTheirName) {
    auto door = soundByName("DOOR");
    auto doorAgain = soundByName("DOOR");
    auto step = soundByName("STEP");
    auto doorThird = soundByName("DOOR");
    // Both duplicates name buffer 1, the first DOOR. The registry holds one entry per name, not
    // one per request.
    EXPECT_EQ(log(),
              (Lines{"create 1 22050x16x1 40", "duplicate 2 of 1", "create 3 22050x16x1 20", "duplicate 4 of 1"}));
    EXPECT_EQ(audio.registry.count(), 2);
    EXPECT_EQ(audio.registry.find("DOOR"), door.get());
}

TEST_F(SoundRegistryTest, AnEmptiedRegistryMakesEverySoundAfresh) {
    auto door = soundByName("DOOR");
    audio.registry.clear();
    EXPECT_EQ(audio.registry.count(), 0);
    EXPECT_EQ(audio.registry.find("DOOR"), nullptr);
    auto again = soundByName("DOOR");
    // The first DOOR still lives, yet after clear the request loads the wave again as buffer 2
    // instead of duplicating buffer 1.
    EXPECT_EQ(log(), (Lines{"create 1 22050x16x1 40", "create 2 22050x16x1 40"}));
}

TEST_F(SoundRegistryTest, NamesBeyondTheFiveHundredAndTwelfthAreLoadedOnEveryRequest) {
    const Sound other;
    fill(other);
    auto door = soundByName("DOOR");
    auto again = soundByName("DOOR");
    EXPECT_EQ(log(), (Lines{"create 1 22050x16x1 40", "create 2 22050x16x1 40"}));
    EXPECT_EQ(audio.registry.count(), SoundRegistrySize);
    EXPECT_EQ(audio.registry.find("DOOR"), nullptr);
    EXPECT_EQ(audio.registry.find("OTHER511"), &other);
}

// Worked example: the stem is 255 characters, so stem plus "A" is exactly 256 and any tail after
// it is ignored, while the stem alone misses. The second name has 255 characters, and adding "x"
// makes a different 256-character name that misses.
TEST(SoundRegistry, NamesCompareInTheirFirst256Characters) {
    const Sound first, second;
    SoundRegistry registry;
    const std::string stem(255, 'n');
    registry.add((stem + "A" + "tail one").c_str(), &first);
    registry.add((stem.substr(1) + "B").c_str(), &second);
    EXPECT_EQ(registry.find((stem + "A" + "tail two").c_str()), &first);
    EXPECT_EQ(registry.find((stem + "A").c_str()), &first);
    EXPECT_EQ(registry.find(stem.c_str()), nullptr);
    EXPECT_EQ(registry.find((stem.substr(1) + "B").c_str()), &second);
    EXPECT_EQ(registry.find((stem.substr(1) + "B" + "x").c_str()), nullptr);
}

}  // namespace
}  // namespace zttest
