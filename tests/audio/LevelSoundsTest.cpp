// The sounds a level file's records ask for while the sound card is open:
// records of a kind that builds nothing still make their sound, and the
// name stays usable for the records after them; all the samples made stay
// within one budget.

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "audio/AudioState.h"
#include "audio/Sound.h"
#include "audio/SoundSystem.h"
#include "objects/GameObject.h"
#include "platform/SampleCharge.h"
#include "world/WorldTest.h"

namespace zttest {
namespace {

class LevelSoundsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        std::vector<LibraryItem> items = LevelLibraryItems();
        for (const char* name : {"HUM", "HUM2", "HUM3", "HUM4"}) items.push_back({name, PlainWave(4410)});  // 100 ms each
        const Bytes bytes = LibraryFileBytes(items);
        library.reset();
        WriteFile(folder.path() / "Zt-1.dat", std::string(bytes.begin(), bytes.end()));
        library = std::make_unique<ResourceLibrary>(folder.folder() + "Zt-1.dat");
        system.start();
    }

    SoundSystem system;
};

TEST_F(LevelSoundsTest, RecordsThatBuildNothingLeaveTheirSoundNameUsable) {
    // Kinds 11, 14 and -1 build nothing; the decoration after them shares
    // their sound.
    const std::string records = "Sound=HUM\nSprite=THING 0\nx 11 16 1 0 0\ny 14 16 1 0 0\nz -1 16 1 0 0\nd 6 16 1 0 0\n";
    const std::string head = LevelHead(2, 1);
    ASSERT_EQ(LoadText(head + records + "[TMap]\nWd\n[FCMap]\n..\n"), "");
    ASSERT_EQ(Object('x'), nullptr);
    ASSERT_NE(Object('d'), nullptr);
    ASSERT_NE(Object('d')->sound, nullptr);
    Object('d')->sound->playOnce();
    EXPECT_TRUE(Object('d')->sound->isPlaying());
}

TEST_F(LevelSoundsTest, ASoundIsForgottenWhenItsOwnerGoes) {
    auto first = soundByName("HUM");
    first.reset();
    EXPECT_EQ(audio.registry.find("HUM"), nullptr);
    auto second = soundByName("HUM");
    auto third = soundByName("HUM");
    EXPECT_EQ(audio.registry.find("HUM"), second.get());
    third->playOnce();
    EXPECT_TRUE(third->isPlaying());
}

TEST_F(LevelSoundsTest, SoundsMadeAfreshStayWithinTheBudgetOfAllSamples) {
    struct Budget {
        explicit Budget(uint64_t bytes) { platform::sampleBudgetBytes = bytes; }
        ~Budget() { platform::sampleBudgetBytes = platform::DefaultSampleBudgetBytes; }
    } budget(10000);
    auto first = soundByName("HUM");
    auto second = soundByName("HUM2");
    auto third = soundByName("HUM3");
    auto again = soundByName("HUM");
    EXPECT_EQ(platform::SampleCharge::total(), 8820u);
    third->playOnce();
    EXPECT_FALSE(third->isPlaying()) << "past the budget: silent";
    again->playOnce();
    EXPECT_TRUE(again->isPlaying()) << "a duplicate shares samples already charged";
    first.reset();
    again.reset();
    auto fourth = soundByName("HUM4");
    fourth->playOnce();
    EXPECT_TRUE(fourth->isPlaying()) << "the first sound's samples went with its last buffer";
    EXPECT_EQ(platform::SampleCharge::total(), 8820u);
}

}  // namespace
}  // namespace zttest
